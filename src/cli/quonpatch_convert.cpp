// quonpatch-convert: batch conversion of sPatch files without a window.
#include <cstdio>

int main()
{
    std::fprintf(stderr, "quonpatch-convert: not built yet\n");
    return 1;
}
