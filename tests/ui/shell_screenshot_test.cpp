#include "home_shell.h"
#include "ui_engine.h"
#include "vigilo_app.h"
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <gtest/gtest.h>

// Renders the window with the shell in both themes at the three typical widths, into the build
// tree (screenshots/shell-<theme>-<width>.png), so that anybody can look at them.
TEST(ShellScreenshots, RenderLightAndDarkAt560_800_1200) {
    const QString folder = QStringLiteral(VIGILO_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    UiEngine engine;
    QPointer<QMainWindow> window = new QMainWindow();
    window->setMinimumSize(560, 480);
    auto* app = new VigiloApp(*engine.engine, *window);
    window->show();
    for (const bool dark : {false, true}) {
        app->setDarkTheme(dark);
        for (const int width : {560, 800, 1200}) {
            window->resize(width, 640);
            QCoreApplication::processEvents();
            const QImage image = window->grab().toImage();
            EXPECT_EQ(image.width(), width);
            const QString path = QStringLiteral("%1/shell-%2-%3.png")
                                     .arg(folder, dark ? "dark" : "light")
                                     .arg(width);
            ASSERT_TRUE(image.save(path)) << path.toStdString();
            // The window's background follows the theme.
            const QColor corner = image.pixelColor(width - 4, 70);
            EXPECT_EQ(corner.lightness() < 128, dark) << path.toStdString();
        }
    }
    app->setDarkTheme(false);
    delete window.data();
}
