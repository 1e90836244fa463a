/*
 * Renders the incidents and logs pages to PNG files for people to look at. Each pass of the outer
 * loop builds a HistoryEngine, filled or empty, puts a window with a VigiloApp over it, and then
 * steps through language, page, theme and width. Two fills, four languages, two pages, two themes
 * and two widths make 64 images. The checks cover only that each file is saved and has the
 * requested width.
 */
#include "history/incidents_page.h"
#include "history_engine.h"
#include "home_shell.h"
#include "vigilo_app.h"
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

constexpr qint64 kMinute = 60'000;

// Each incident brings a different case to the page: an empty name, an internet outage, a long
// acknowledged name, a set reason. The first lasts 93,784 seconds, which is 1 day, 2 hours, 3
// minutes and 4 seconds, so each unit has a value above zero.
QList<Incident> fullIncidents() {
    const qint64 t = HistoryEngine::kStartMs - 48 * 60 * kMinute;
    QList<Incident> list;
    list << HistoryEngine::ended("i1", "Mail server", t, t + 93'784'000, true);
    list << HistoryEngine::ended("i2", "", t + 10 * kMinute, t + 12 * kMinute);
    // This factory takes only a start, so the end is set by hand to make it a finished outage of
    // four minutes.
    Incident internet = Incident::internet(t + 30 * kMinute);
    internet.endMs = t + 34 * kMinute;
    list << internet;
    Incident acknowledged = HistoryEngine::ended("i3", "Intranet wiki with a rather long name",
                                                 t + 60 * kMinute, t + 125 * kMinute);
    acknowledged.acknowledged = true;
    list << acknowledged;
    list << HistoryEngine::ended("i4", "Backup NAS", t + 200 * kMinute, t + 201 * kMinute);
    list.last().reason = FailureReason::noRoute;
    return list;
}

// The last numbers are written by hand and do not follow from the times: internetUp carries 240
// although it comes one minute after internetDown. The paused entry has an empty name and only an
// address.
QList<LogEntry> fullLogs() {
    const qint64 t = HistoryEngine::kStartMs - 48 * 60 * kMinute;
    return {
        {t, LogType::monitoringStarted, {}, {}, 0},
        {t + kMinute, LogType::serviceDown, "Mail server", "mail.lan:993", 0,
         FailureReason::timedOut},
        {t + 2 * kMinute, LogType::networkDown, "Backup NAS", "nas.lan:445", 0,
         FailureReason::nameNotFound},
        {t + 3 * kMinute, LogType::internetDown, {}, {}, 0},
        {t + 4 * kMinute, LogType::internetUp, {}, {}, 240},
        {t + 5 * kMinute, LogType::serviceUp, "Mail server", "mail.lan:993", 3661},
        {t + 6 * kMinute, LogType::servicePaused, "", "printer.lan:631", 75},
        {t + 7 * kMinute, LogType::monitoringStopped, {}, {}, 0},
    };
}

} // namespace

// Renders the incidents and logs pages, empty and full, light and dark, narrow and wide, in
// all four languages, into the build tree (screenshots/history-<page>-<fill>-<language>-
// <theme>-<width>.png), so that anybody can look at them.
TEST(HistoryScreenshots, BothPagesEmptyAndFull) {
    const QString folder = QStringLiteral(VIGILO_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const bool full : {false, true}) {
        HistoryEngine history(full ? fullIncidents() : QList<Incident>{},
                              full ? fullLogs() : QList<LogEntry>{},
                              {HistoryEngine::service("s1", "Web shop", 8443)});
        if (full) {
            history.fail(8443); // one open incident
            // Moves the test clock on, so that the open incident has already lasted five minutes.
            history.clock->advance(5 * kMinute);
        } else {
            // Drops whatever the engine has logged by now, so that the logs page really is empty.
            history.engine->clearLogs();
        }
        QPointer<QMainWindow> window = new QMainWindow();
        window->setMinimumSize(560, 480);
        auto* app = new VigiloApp(*history.engine, *window);
        if (auto* incidents = qobject_cast<IncidentsPage*>(app->shell()->page(1))) {
            // The page takes its time from the same clock as the engine. The lambda refers to
            // history, so the window is deleted before history goes at the end of the pass.
            incidents->setClock([&history] { return history.clock->nowMs(); });
        }
        window->show();
        for (const char* language : {"en", "de", "es", "pl"}) {
            AppSettings settings = history.engine->settings();
            settings.localeCode = QString::fromLatin1(language);
            history.engine->updateSettings(settings);
            for (const int page : {1, 2}) {
                app->shell()->selectDestination(page);
                for (const bool dark : {false, true}) {
                    app->setDarkTheme(dark);
                    for (const int width : {560, 1200}) {
                        window->resize(width, 640);
                        // Lets the resize and its layout be carried out before the picture is
                        // taken.
                        QCoreApplication::processEvents();
                        const QImage image = window->grab().toImage();
                        const QString path =
                            QStringLiteral("%1/history-%2-%3-%4-%5-%6.png")
                                .arg(folder, page == 1 ? "incidents" : "logs",
                                     full ? "full" : "empty", language, dark ? "dark" : "light")
                                .arg(width);
                        ASSERT_TRUE(image.save(path)) << path.toStdString();
                        // Fails if the contents force the window wider than 560. A grab counts
                        // device pixels, so the check expects a scale factor of 1.
                        EXPECT_EQ(image.width(), width);
                    }
                }
            }
        }
        // The theme loop ends on dark, so light is put back before the window goes.
        app->setDarkTheme(false);
        delete window.data();
    }
}
