#include "screen_context.h"
#include "screen_navigator.h"
#include "service_edit/service_edit_screen.h"
#include "ui_engine.h"
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ServiceEditTest : public ::testing::Test {
protected:
    explicit ServiceEditTest(QList<ServiceConfig> services = {}) : engine({}, std::move(services)) {
        navigator.push(new QWidget()); // stands for the home shell
        navigator.resize(800, 700);
        navigator.show();
    }

    ServiceEditScreen* open(std::optional<ServiceConfig> existing, const QString& language = "en") {
        screen = new ServiceEditScreen(context, language, std::move(existing));
        navigator.push(screen);
        QCoreApplication::processEvents();
        return screen;
    }
    QLineEdit* field(const char* id) const {
        return screen->findChild<QLineEdit*>(QString::fromLatin1(id));
    }
    void type(const char* id, const QString& text) {
        QLineEdit* edit = field(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void clickSave() {
        QTest::mouseClick(screen->findChild<QPushButton*>("SaveButton"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    UiEngine engine;
    ScreenNavigator navigator;
    ScreenContext context{*engine.engine, navigator};
    QPointer<ServiceEditScreen> screen;
};

} // namespace

TEST_F(ServiceEditTest, AddsAServiceFromHostAndPortWithTheDefaults) {
    open(std::nullopt);
    type("service-host", "127.0.0.1");
    type("service-port", "443");
    clickSave();
    ASSERT_EQ(engine.engine->services().size(), 1);
    const ServiceConfig& added = engine.engine->services().first();
    EXPECT_EQ(added.name, "");
    EXPECT_EQ(added.host, "127.0.0.1");
    EXPECT_EQ(added.port, 443);
    EXPECT_EQ(added.intervalSeconds, 30);
    EXPECT_EQ(added.repeatIntervalSeconds, 60);
    EXPECT_TRUE(added.enabled && added.notify && added.sound && added.repeatAlarm);
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(ServiceEditTest, EditsAServiceInPlace) {
    engine.engine->addService(UiEngine::service("a1", "Web"));
    open(engine.engine->services().first());
    EXPECT_EQ(field("service-name")->text(), "Web");
    type("service-name", "  Mail  ");
    type("service-port", "00080");
    clickSave();
    ASSERT_EQ(engine.engine->services().size(), 1);
    const ServiceConfig& edited = engine.engine->services().first();
    EXPECT_EQ(edited.id, "a1");
    EXPECT_EQ(edited.name, "Mail");
    EXPECT_EQ(edited.port, 80);
    EXPECT_EQ(navigator.depth(), 1);
}
