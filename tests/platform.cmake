# Test programs for the platform layer. Each block below is one area; keep them separate.

# --- notifications: the freedesktop backend against a real dunst ------------------------------
# The whole program runs on a private session bus with its own X server, so the tests never
# touch the desktop of whoever runs them. The tests start dunst themselves.
if(NOT APPLE)
    file(GLOB notification_test_sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/platform_notifications/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/platform_notifications/*.h)
    add_executable(test_platform_notifications ${notification_test_sources})
    target_link_libraries(test_platform_notifications PRIVATE vigilo_notifications
        vigilo_test_support vigilo_test_main Qt6::Test GTest::gtest)
    target_compile_definitions(test_platform_notifications PRIVATE
        VIGILO_TEST_DUNSTRC="${CMAKE_CURRENT_SOURCE_DIR}/platform_notifications/dunstrc")
    add_test(NAME platform_notifications
        COMMAND dbus-run-session -- xvfb-run -a $<TARGET_FILE:test_platform_notifications>)
    set_tests_properties(platform_notifications PROPERTIES TIMEOUT 180
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# --- desktop program: tray, launch at login, appearance, theme, shell and root ----------------
# test_ui runs on the offscreen platform (and starts its own dbus-daemon where it needs a bus);
# test_host runs the real program on an X server with a real XEmbed tray host (trayer).
find_package(Qt6 REQUIRED COMPONENTS Widgets DBus Test)
file(GLOB ui_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
add_executable(test_ui ${ui_test_sources})
target_link_libraries(test_ui PRIVATE vigilo_screens vigilo_platform vigilo_test_support
    Qt6::Test GTest::gtest)
target_include_directories(test_ui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui)
target_compile_definitions(test_ui PRIVATE
    VIGILO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
gtest_discover_tests(test_ui DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${VIGILO_TEST_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# The same widget tests once more on a real X server, where input, focus and painting go through
# the windowing system as on a desktop (the pictures are made by the offscreen run alone). Two
# tests that walk the keyboard focus through a whole page need a window manager to give the
# window the focus and run offscreen only.
add_test(NAME ui_on_x_server COMMAND xvfb-run -a -s "-screen 0 1400x900x24"
    $<TARGET_FILE:test_ui>
    --gtest_filter=-*Screenshot*:InfoPagesTest.EachLinkOpensItsPageAndBackReturnsToTheSettings:SettingsPageTest.TabReachesEveryControlInOrder)
set_tests_properties(ui_on_x_server PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=xcb")
if(VIGILO_BUILD_APP)
    file(GLOB host_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/*.cpp)
    add_executable(test_host ${host_test_sources})
    target_link_libraries(test_host PRIVATE vigilo_host vigilo_test_support Qt6::Test GTest::gtest
        xcb)
    target_compile_definitions(test_host PRIVATE VIGILO_BINARY="$<TARGET_FILE:vigilo>")
    add_dependencies(test_host vigilo)
    add_test(NAME host_desktop COMMAND xvfb-run -a -s "-screen 0 1400x900x24"
        $<TARGET_FILE:test_host>)
    set_tests_properties(host_desktop PROPERTIES TIMEOUT 300)
    add_test(NAME host_install COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
        -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check
        -P ${CMAKE_CURRENT_SOURCE_DIR}/host/check_install.cmake)
    set_tests_properties(host_install PROPERTIES TIMEOUT ${VIGILO_TEST_TIMEOUT})
endif()

# --- background round as a program: the command line and two processes on one store ---------
# The command line lives in the host folder; it is built here on its own so these tests do not
# need the desktop program. The helper programs print what they do for the tests to read.
if(NOT APPLE)
    set(process_dir ${CMAKE_CURRENT_SOURCE_DIR}/background/processes)
    add_library(vigilo_command_line_for_tests STATIC
        ${PROJECT_SOURCE_DIR}/src/app/command_line.cpp ${PROJECT_SOURCE_DIR}/src/app/command_line.h
        ${PROJECT_SOURCE_DIR}/src/app/command_line_options.cpp
        ${PROJECT_SOURCE_DIR}/src/app/command_line_view.cpp
        ${PROJECT_SOURCE_DIR}/src/app/quit_signal_handler.cpp
        ${PROJECT_SOURCE_DIR}/src/app/quit_signal_handler.h)
    target_include_directories(vigilo_command_line_for_tests PUBLIC ${PROJECT_SOURCE_DIR}/src/app)
    target_link_libraries(vigilo_command_line_for_tests PUBLIC vigilo_core vigilo_notifications)

    add_executable(vigilo_round_runner ${process_dir}/round_runner_main.cpp
        ${process_dir}/logging_port_checker.h)
    target_link_libraries(vigilo_round_runner PRIVATE vigilo_command_line_for_tests)

    add_executable(vigilo_engine_host ${process_dir}/engine_host_main.cpp
        ${process_dir}/logging_port_checker.h)
    target_link_libraries(vigilo_engine_host PRIVATE vigilo_core vigilo_notifications)

    add_executable(test_background_processes ${process_dir}/process_tools.cpp
        ${process_dir}/process_tools.h ${process_dir}/command_line_test.cpp
        ${process_dir}/two_process_test.cpp
        ${process_dir}/round_signal_test.cpp)
    target_link_libraries(test_background_processes PRIVATE vigilo_test_support vigilo_test_main
        Qt6::Test GTest::gtest)
    target_compile_definitions(test_background_processes PRIVATE
        VIGILO_ROUND_RUNNER="$<TARGET_FILE:vigilo_round_runner>"
        VIGILO_ENGINE_HOST="$<TARGET_FILE:vigilo_engine_host>")
    add_dependencies(test_background_processes vigilo_round_runner vigilo_engine_host)
    gtest_discover_tests(test_background_processes DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 120)
endif()
# The notification tests also run the background round as a program on their desktop.
if(TARGET test_platform_notifications AND TARGET vigilo_round_runner)
    target_compile_definitions(test_platform_notifications PRIVATE
        VIGILO_ROUND_RUNNER="$<TARGET_FILE:vigilo_round_runner>")
    add_dependencies(test_platform_notifications vigilo_round_runner)
endif()
