# Makes the Debian package from this build, in a folder of its own, and checks
# what `apt-get install ./aproksymator_*.deb` relies on: its name, its control
# fields and the files it puts on the system.
# Called with -DCPACK=... -DCPACK_CONFIG=... -DWORK_DIR=... -DVERSION=... -DSOURCE_DIR=...

set(failures "")
function(expect condition_text)
  if(NOT ${ARGN})
    set(failures "${failures}\n  ${condition_text}" PARENT_SCOPE)
  endif()
endfunction()

function(run output_variable)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed (${failed}):\n${output}${errors}")
  endif()
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
run(cpack_output "${CPACK}" -G DEB --config "${CPACK_CONFIG}" -B "${WORK_DIR}")
run(architecture dpkg --print-architecture)
string(STRIP "${architecture}" architecture)
set(package "${WORK_DIR}/aproksymator_${VERSION}_${architecture}.deb")
if(NOT EXISTS "${package}")
  file(GLOB made "${WORK_DIR}/*.deb")
  message(FATAL_ERROR "No ${package}; made: ${made}")
endif()

# Control fields.
function(field name output_variable)
  run(value dpkg-deb --field "${package}" ${name})
  string(STRIP "${value}" value)
  set(${output_variable} "${value}" PARENT_SCOPE)
endfunction()
field(Package name)
expect("Package is aproksymator, not '${name}'" name STREQUAL "aproksymator")
field(Version version)
expect("Version is ${VERSION}, not '${version}'" version STREQUAL VERSION)
field(Architecture package_architecture)
expect("Architecture is ${architecture}, not '${package_architecture}'" package_architecture STREQUAL architecture)
field(Maintainer maintainer)
expect("Maintainer is a name and an address, not '${maintainer}'" maintainer MATCHES "^[^<>]+ <[^<>@ ]+@[^<> ]+>$")
field(Section section)
expect("Section is science, not '${section}'" section STREQUAL "science")
field(Description description)
expect("Description has a summary line and a long text" description MATCHES "^[^\n]+\n .+")

# Depends: the libraries both programs link, each with the lowest version
# dpkg-shlibdeps found, and the platform plugins the window loads.
field(Depends depends)
foreach(dependency libc6 libstdc++6 libgcc-s1 libqt6core6 libqt6gui6 libqt6widgets6)
  string(REPLACE "+" "\\+" dependency_pattern "${dependency}")
  expect("Depends names ${dependency} with a version: '${depends}'"
         depends MATCHES "(^|, )${dependency_pattern} \\(>= [^)]+\\)(,|$)")
endforeach()
expect("Depends names qt6-qpa-plugins: '${depends}'" depends MATCHES "(^|, )qt6-qpa-plugins(,|$)")
field(Recommends recommends)
expect("Recommends the window's font: '${recommends}'" recommends MATCHES "(^|, )fonts-liberation2(,|$)")

# Files: every one the programs need, owned by root with the usual modes, and
# nothing outside the folders a desktop program of this kind uses.
run(listing dpkg-deb --contents "${package}")
string(REPLACE "\n" ";" listing "${listing}")
set(files "")
foreach(line IN LISTS listing)
  if(line MATCHES "^-([rwx-]+) ([^ ]+) +[0-9]+ [0-9-]+ [0-9:]+ \\./(.+)$")
    set(path "${CMAKE_MATCH_3}")
    list(APPEND files "${path}")
    set(mode "${CMAKE_MATCH_1}")
    set(owner "${CMAKE_MATCH_2}")
    expect("${path} is owned by root/root, not ${owner}" owner STREQUAL "root/root")
    if(path MATCHES "^usr/bin/")
      expect("${path} has mode rwxr-xr-x, not ${mode}" mode STREQUAL "rwxr-xr-x")
    else()
      expect("${path} has mode rw-r--r--, not ${mode}" mode STREQUAL "rw-r--r--")
    endif()
    expect("${path} lies in a folder the package may use"
           path MATCHES "^usr/(bin/[^/]+|share/(applications|metainfo|icons/hicolor/[0-9x]+/apps|man/man1|bash-completion/completions|doc/aproksymator)/[^/]+)$")
    if(path MATCHES "^usr/share/man/")
      expect("${path} is compressed" path MATCHES "\\.gz$")
    endif()
  endif()
endforeach()
set(required_files
    usr/bin/aproksymator
    usr/bin/aproksymator-cli
    usr/share/applications/aproksymator.desktop
    usr/share/icons/hicolor/48x48/apps/aproksymator.png
    usr/share/metainfo/io.github.aproksymator.metainfo.xml)
# The command-line tool's manual page and bash completion, where the sources have them.
if(EXISTS "${SOURCE_DIR}/src/cli/aproksymator-cli.1")
  list(APPEND required_files usr/share/man/man1/aproksymator-cli.1.gz)
endif()
if(EXISTS "${SOURCE_DIR}/src/cli/aproksymator-cli.bash-completion")
  list(APPEND required_files usr/share/bash-completion/completions/aproksymator-cli)
endif()
foreach(required IN LISTS required_files)
  list(FIND files "${required}" found)
  expect("the package holds ${required}" found GREATER -1)
endforeach()

if(failures)
  string(REPLACE ";" "\n  " files "${files}")
  message(FATAL_ERROR "The package ${package} is wrong:${failures}\nIts files:\n  ${files}")
endif()
message(STATUS "${package}: ${name} ${version}, ${section}; Depends: ${depends}")
