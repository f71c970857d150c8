# The Debian hardening flags, as dpkg-buildflags gives them with
# hardening=+all: stack canaries, checked string and memory functions, and a
# relocation table made read-only once bound, all of it at start. The
# compiler makes position-independent programs by default.
option(QUON_HARDEN "Build with the Debian hardening flags" ON)
if(QUON_HARDEN)
  add_compile_options(-fstack-protector-strong)
  # The checked functions need the optimiser, and would hide from the
  # sanitizers the very faults they look for.
  if(NOT QUON_SANITIZE)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
