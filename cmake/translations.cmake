# The player's language: one catalogue source per language in translations/, compiled by
# lrelease into the program's resources (:/i18n/ziduzezov_<language>.qm). `make translations`
# runs lupdate over the sources to bring every catalogue up to date with the texts in the code;
# the catalogue test runs the same lupdate and fails when that would change anything.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# English carries only its plural forms ("1 card", "2 cards"); every other text is the source.
set(ZDZ_LANGUAGES de fr es it pt_BR pl ru)
set(ZDZ_TS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/translations)
set(ZDZ_TRANSLATED_TS_FILES)
foreach(language ${ZDZ_LANGUAGES})
  list(APPEND ZDZ_TRANSLATED_TS_FILES ${ZDZ_TS_DIR}/ziduzezov_${language}.ts)
endforeach()
set(ZDZ_TS_FILES ${ZDZ_TS_DIR}/ziduzezov_en.ts ${ZDZ_TRANSLATED_TS_FILES})

# How lupdate reads the code: every text under src/, core's texts marked with TRANSLATABLE
# (core has no Qt), no line numbers in the catalogues so that moving code changes nothing.
set(ZDZ_LUPDATE_OPTIONS -locations none -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE
  -extensions cpp,h -silent)
set(ZDZ_LUPDATE_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/src)

add_custom_target(translations
  COMMAND Qt6::lupdate ${ZDZ_LUPDATE_OPTIONS} -no-obsolete ${ZDZ_LUPDATE_SOURCES}
    -ts ${ZDZ_TS_DIR}/ziduzezov_en.ts -pluralonly
  COMMAND Qt6::lupdate ${ZDZ_LUPDATE_OPTIONS} -no-obsolete ${ZDZ_LUPDATE_SOURCES}
    -ts ${ZDZ_TRANSLATED_TS_FILES}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
  COMMENT "Bringing translations/*.ts up to date with the texts in the code"
  VERBATIM)

if(TARGET table)
  qt_add_lrelease(table TS_FILES ${ZDZ_TS_FILES} QM_FILES_OUTPUT_VARIABLE zdz_qm_files)
  qt_add_resources(table catalogues PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${zdz_qm_files})
endif()

# The catalogue test: runs the same lupdate over the code into copies of the catalogues.
if(TARGET GTest::gtest_main)
  list(JOIN ZDZ_LUPDATE_OPTIONS "|" lupdate_options)
  add_executable(test_translations tests/translations/catalogue_test.cpp)
  target_link_libraries(test_translations PRIVATE Qt6::Core GTest::gtest_main)
  target_compile_definitions(test_translations PRIVATE
    LUPDATE_PROGRAM="$<TARGET_FILE:Qt6::lupdate>"
    LUPDATE_OPTIONS="${lupdate_options}"
    SOURCE_DIR="${ZDZ_LUPDATE_SOURCES}"
    TRANSLATIONS_DIR="${ZDZ_TS_DIR}")
  gtest_discover_tests(test_translations DISCOVERY_MODE PRE_TEST)
endif()
