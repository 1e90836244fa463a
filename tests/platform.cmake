# Test programs for the platform layer. Each block below is one area; keep them separate.

# --- notifications: the freedesktop backend against a real dunst ------------------------------
# The whole program runs on a private session bus with its own X server, so the tests never
# touch the desktop of whoever runs them. The tests start dunst themselves.
if(TARGET vigilo_notifications_linux)
    file(GLOB notification_test_sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/platform_notifications/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/platform_notifications/*.h)
    add_executable(test_platform_notifications ${notification_test_sources})
    target_link_libraries(test_platform_notifications PRIVATE vigilo_notifications_linux
        vigilo_test_support GTest::gtest)
    target_compile_definitions(test_platform_notifications PRIVATE
        VIGILO_TEST_DUNSTRC="${CMAKE_CURRENT_SOURCE_DIR}/platform_notifications/dunstrc")
    add_test(NAME platform_notifications
        COMMAND dbus-run-session -- xvfb-run -a $<TARGET_FILE:test_platform_notifications>)
    set_tests_properties(platform_notifications PROPERTIES TIMEOUT 180
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
