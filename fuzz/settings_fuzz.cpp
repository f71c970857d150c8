// Feeds arbitrary bytes to the quon.ini reader as the file's Shift-JIS
// contents. Whatever it reads must be in the ranges drawing needs, and the
// settings it ends with must survive a write and a read unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/shift_jis.h"
#include "settings/setting_ranges.h"
#include "settings/settings_file.h"

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

// As reading the file does: Shift-JIS to UTF-8, CR LF to LF.
std::string decoded(std::string_view bytes)
{
    const std::string text = shiftJisToUtf8(bytes);
    std::string lf;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lf.push_back(text[i]);
    return lf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AppSettings settings;
    std::string message;
    const bool clean =
        parseSettingsText(decoded(std::string_view(reinterpret_cast<const char*>(data), size)), settings, message);
    require(clean || !message.empty());
    for (int i = 0; i < kWindowCount; ++i) {
        require(settingRanges::curveSmoothness.contains(settings.curveSmoothness[i]));
        require(settingRanges::surfaceSmoothness.contains(settings.surfaceSmoothness[i]));
        require(settingRanges::gridCount.contains(settings.gridCount[i]));
        require(settingRanges::gridSpacing.contains(settings.gridSpacing[i]));
    }
    require(settingRanges::latheSegments.contains(settings.latheSegments));
    require(settingRanges::vertexSize.contains(settings.vertexSize));

    // Written as the program writes quon.ini and read back.
    const std::string text = formatSettingsText(settings);
    AppSettings again;
    std::string note;
    require(parseSettingsText(decoded(utf8ToShiftJis(text)), again, note));
    require(note.empty());
    require(formatSettingsText(again) == text);
    return 0;
}
