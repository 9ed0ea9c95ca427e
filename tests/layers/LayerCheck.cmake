# Fails when a source file includes a layer above or beside its own, naming the
# file, the line and the rule it breaks. Quoted includes are resolved as the
# compiler does (the file's own folder, then src/, tests/ and the top of the
# tree); angle-bracket includes are system and library headers and are ignored.
#
#   cmake -DROOT=<source tree> -P tests/layers/LayerCheck.cmake
cmake_minimum_required(VERSION 3.25)

# A layer's folder and the layers it stands on. A folder may include itself,
# what it stands on and what those may include. Its tests (tests/ + the folder
# without src/) may include the same, themselves, the tests of the layers
# below (their test helpers) and tests/support.
# A new layer is one line.
set(layers
  "src/rt:"
  "src/tk: src/rt"
  "src/os/kernel: src/rt"
  "src/os/ui: src/tk src/os/kernel"
  "src/os/device: src/os/ui"
  "src/os/mobile: src/os/device"
  "src/os/desktop: src/os/ui"
  "src/os/zarn: src/os/mobile"
  "src/os/sns: src/os/mobile"
  "src/qiv/vesk: src/os/mobile src/os/device src/os/desktop src/os/zarn src/os/sns"
  "app: src/qiv/vesk"
  # The development server stands on rt, and no layer stands on it.
  "devserver: src/rt")
# Folders (or files) that are no layer; a line for a folder named before adds to its rule.
set(others
  "tests/support: src/rt"
  # The toolkit's browser tests, a binary of their own.
  "tests/tk_web: src/tk tests/tk"
  # The mobile layer's browser tests, a binary of their own; server pages come from the development server.
  "tests/mobile_web: src/os/mobile tests/os/mobile tests/os/ui tests/os/kernel tests/tk tests/support devserver"
  # The kernel's tests run the development server's HttpServer as a local server.
  "tests/os/kernel: devserver tests/devserver"
  # The user-interface layer's tests run services against the development server.
  "tests/os/ui: devserver tests/devserver"
  # So do the device layer's, and they probe networks on it.
  "tests/os/device: devserver tests/devserver"
  # So does the mobile layer's chat upload queue.
  "tests/os/mobile: devserver tests/devserver"
  # So do the app's and the application modules'.
  "tests/os/zarn: devserver tests/devserver"
  "tests/os/sns: devserver tests/devserver"
  "tests/qiv/vesk: devserver tests/devserver"
  # The journeys drive the app against the development server.
  "tests/journeys: app tests/qiv/vesk"
  "bench: app"
  # The remoting benchmark measures calls to the development server over loopback.
  "bench/remoting.cpp: bench devserver"
  # So does the benchmark of remote calls through services.
  "bench/ui_services.cpp: bench devserver"
  # The start-up benchmarks' shared anchor, the bare user-document call.
  "bench/UserDocumentBench.h: bench devserver"
  # And the start-up benchmark, which asks it for the application model.
  "bench/ui_startup.cpp: bench devserver bench/UserDocumentBench.h"
  # The app's start against the development server's sample content.
  "bench/vesk_startup.cpp: bench devserver bench/UserDocumentBench.h"
  # The journeys' benchmark drives the app through the journeys' driver.
  "bench/journeys.cpp: bench tests/journeys"
  # The session store's benchmark runs the server's own store.
  "bench/devserver_sessions.cpp: bench devserver"
  "fuzz: app tests/support")
# Where sources are looked for; every file found must fall under a line above.
set(scanned src app devserver tests bench fuzz)

macro(add_rule folder stands_on)
  set(allowed ${folder})
  foreach(below ${stands_on})
    if(NOT DEFINED may_${below})
      message(FATAL_ERROR "${folder} stands on ${below}, which has no line before it")
    endif()
    list(APPEND allowed ${may_${below}})
  endforeach()
  list(APPEND may_${folder} ${allowed})
  list(REMOVE_DUPLICATES may_${folder})
endmacro()

macro(parse_rule line)
  string(REGEX MATCH "^([^:]+):(.*)$" _ "${line}")
  set(folder ${CMAKE_MATCH_1})
  string(REGEX MATCHALL "[^ ]+" stands_on "${CMAKE_MATCH_2}")
endmacro()

foreach(line ${layers})
  parse_rule("${line}")
  add_rule(${folder} "${stands_on}")
  string(REGEX REPLACE "^src/" "" tests ${folder})
  set(may_tests/${tests} tests/${tests} ${may_${folder}} tests/support)
  foreach(below ${may_${folder}})
    if(below MATCHES "^src/")
      string(REGEX REPLACE "^src/" "tests/" below_tests ${below})
      list(APPEND may_tests/${tests} ${below_tests})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES may_tests/${tests})
endforeach()
foreach(line ${others})
  parse_rule("${line}")
  add_rule(${folder} "${stands_on}")
endforeach()

# The nearest folder (or the file itself) with a rule, or "" for none.
function(rule_of path out)
  get_property(known GLOBAL PROPERTY rule_of_${path} SET)
  if(NOT known)
    set(p ${path})
    while(p AND NOT DEFINED may_${p})
      cmake_path(GET p PARENT_PATH p)
    endwhile()
    set_property(GLOBAL PROPERTY rule_of_${path} "${p}")
  endif()
  get_property(rule GLOBAL PROPERTY rule_of_${path})
  set(${out} "${rule}" PARENT_SCOPE)
endfunction()

# The file a quoted include names, relative to ROOT, or "" when it is none of
# the tree's (a generated header).
function(resolve file include out)
  cmake_path(GET file PARENT_PATH dir)
  foreach(candidate "${dir}/${include}" "src/${include}" "tests/${include}" "${include}")
    cmake_path(SET candidate NORMALIZE "${candidate}")
    if(NOT candidate MATCHES "^\\.\\./" AND EXISTS "${ROOT}/${candidate}" AND NOT IS_DIRECTORY "${ROOT}/${candidate}")
      set(${out} ${candidate} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The line number of the first line of `file` that holds `text`.
function(line_of file text out)
  file(READ "${ROOT}/${file}" content)
  string(FIND "${content}" "${text}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${out} ${line} PARENT_SCOPE)
endfunction()

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P LayerCheck.cmake")
endif()
cmake_path(ABSOLUTE_PATH ROOT NORMALIZE)
set(patterns)
foreach(dir ${scanned})
  list(APPEND patterns "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
endforeach()
file(GLOB_RECURSE files RELATIVE "${ROOT}" ${patterns})
# The check's own fixture breaks the rules on purpose.
list(FILTER files EXCLUDE REGEX "^tests/layers/")
list(SORT files)

set(faults 0)
foreach(file ${files})
  rule_of(${file} rule)
  if(NOT rule)
    message("${file}: in no layer; give its folder a line in tests/layers/LayerCheck.cmake")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include ${includes})
    string(REGEX MATCH "#[ \t]*include[ \t]*\"([^\"]+)\"" directive "${include}")
    if(NOT directive) # the rest of a line that held a ';'
      continue()
    endif()
    resolve(${file} "${CMAKE_MATCH_1}" target)
    if(NOT target)
      continue()
    endif()
    rule_of(${target} target_rule)
    if(NOT target_rule OR target_rule IN_LIST may_${rule})
      continue()
    endif()
    line_of(${file} "${directive}" line)
    set(allowed ${may_${rule}})
    list(SORT allowed)
    list(JOIN allowed ", " allowed)
    message("${file}:${line}: includes ${target} (${target_rule}), but ${rule} may include only ${allowed}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()

list(LENGTH files count)
if(faults)
  message(FATAL_ERROR "${faults} layer faults in ${count} files")
endif()
message(STATUS "${count} files, every include points down the layers")
