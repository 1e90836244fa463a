#include "info/about_app_page.h"
#include "info/about_page.h"
#include "info/privacy_page.h"
#include "settings/action_row.h"
#include "settings/add_server_dialog.h"
#include "settings_fixture.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class SettingsScreenshots : public SettingsFixture {
protected:
    void SetUp() override {}

    QString save(const QImage& image, const QString& name) {
        const QString path = QStringLiteral(VIGILO_SCREENSHOT_DIR "/") + name + ".png";
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path;
    }
};

} // namespace

// Renders the settings page, the add-server dialog with an error and the information pages into
// the build tree (screenshots/settings-*.png, info-*.png; the open language drop-down), light and
// dark, narrow and wide, in all four languages, so that anybody can look at them.
TEST_F(SettingsScreenshots, RenderSettingsAndInformationPages) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(VIGILO_SCREENSHOT_DIR)));
    for (const char* language : {"en", "de", "es", "pl"}) {
        start(QString::fromLatin1(language));
        for (const bool dark : {false, true}) {
            app->setDarkTheme(dark);
            const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
            for (const int width : {560, 1200}) {
                window->resize(width, 1100);
                // The column counts follow the width, then the layout pass they ask for.
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
                const QImage image = window->grab().toImage();
                EXPECT_EQ(image.width(), width);
                save(image, QStringLiteral("settings-%1-%2-%3").arg(language, theme).arg(width));
                // The page's background follows the theme.
                EXPECT_EQ(image.pixelColor(width - 14, 62).lightness() < 128, dark);
            }
            // Narrow, the page is taller than the window: its end as well.
            window->resize(560, 1100);
            QCoreApplication::processEvents();
            QScrollBar* bar = page()->findChild<QScrollArea*>()->verticalScrollBar();
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
            save(window->grab().toImage(),
                 QStringLiteral("settings-%1-%2-560-end").arg(language, theme));
            bar->setValue(0);
            // The language drop-down, open.
            QComboBox* choice = page()->languageChoice();
            choice->showPopup();
            QCoreApplication::processEvents();
            save(choice->view()->window()->grab().toImage(),
                 QStringLiteral("settings-language-%1-%2").arg(language, theme));
            choice->hidePopup();
            // The window is active again, as the user would see it (focus frames shown).
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            // And closed with the focus on it.
            choice->setFocus();
            QCoreApplication::processEvents();
            save(choice->grab().toImage(),
                 QStringLiteral("settings-language-focused-%1-%2").arg(language, theme));
            choice->clearFocus();
            window->resize(800, 700);
            page()->addServer();
            AddServerDialog* dialog = page()->addServerDialog();
            ASSERT_TRUE(dialog);
            dialog->hostField()->setText(QStringLiteral("not a host!"));
            dialog->portField()->setText(QStringLiteral("70000"));
            dialog->save();
            QCoreApplication::processEvents();
            save(dialog->grab().toImage(),
                 QStringLiteral("settings-dialog-%1-%2").arg(language, theme));
            dialog->reject();
            QCoreApplication::processEvents();
            for (ActionRow* link :
                 {page()->aboutAppLink(), page()->privacyLink(), page()->aboutAuthorLink()}) {
                link->click();
                QCoreApplication::processEvents();
                const QString name =
                    QString::fromLatin1(app->navigator()->top()->metaObject()->className());
                for (const int width : {560, 1200}) {
                    window->resize(width, 900);
                    QCoreApplication::processEvents();
                    QCoreApplication::processEvents();
                    save(window->grab().toImage(),
                         QStringLiteral("info-%1-%2-%3-%4").arg(name, language, theme).arg(width));
                }
                app->navigator()->pop();
            }
        }
        app->setDarkTheme(false);
        TearDown();
    }
}
