/*
 * Checks which change signals the monitoring engine sends, in which order and with which list
 * positions. Each test stores services, brings up an engine on a fake checker and clock, and calls
 * record(), which turns signals into lines of text in one shared list. Advancing the clock or
 * editing through the engine then adds lines, and the test compares them with what it expects.
 * Where record() is called matters, because signals sent before it leave no line.
 */
#include "engine_fixture.h"
#include <QStringList>

namespace {

// Records every fine-grained signal of the engine as one line of text.
class SignalsTest : public EngineTest {
protected:
    // Needs a live engine, since it connects to the object the fixture holds at that moment. The
    // connections have no receiver object, so they last until that engine is destroyed.
    void record() {
        MonitorEngine* e = engine.get();
        QObject::connect(e, &MonitorEngine::serviceRuntimeChanged,
                         [this](const QString& id, int at) {
                             heard.append(QString("runtime %1@%2").arg(id).arg(at));
                         });
        QObject::connect(e, &MonitorEngine::serviceAdded, [this](const QString& id, int at) {
            heard.append(QString("added %1@%2").arg(id).arg(at));
        });
        QObject::connect(e, &MonitorEngine::serviceRemoved, [this](const QString& id, int at) {
            heard.append(QString("removed %1@%2").arg(id).arg(at));
        });
        QObject::connect(e, &MonitorEngine::serviceEdited, [this](const QString& id, int at) {
            heard.append(QString("edited %1@%2").arg(id).arg(at));
        });
        QObject::connect(e, &MonitorEngine::serviceMoved, [this](int from, int to) {
            heard.append(QString("moved %1->%2").arg(from).arg(to));
        });
        QObject::connect(e, &MonitorEngine::servicesReset, [this] { heard.append("reset"); });
        QObject::connect(e, &MonitorEngine::incidentsChanged,
                         [this] { heard.append("incidents"); });
        QObject::connect(e, &MonitorEngine::logChanged, [this] { heard.append("log"); });
        QObject::connect(e, &MonitorEngine::settingsChanged, [this] { heard.append("settings"); });
        QObject::connect(e, &MonitorEngine::internetRuntimeChanged,
                         [this] { heard.append("internet"); });
        QObject::connect(e, &MonitorEngine::changed, [this] { heard.append("changed"); });
    }
    // Lines stand in order of arrival. Tests clear it between steps, so that an exact comparison
    // covers one step only.
    QStringList heard;
};

} // namespace

TEST_F(SignalsTest, StartUpReplacesEverything) {
    storage.saveServices({service("a", 7001)});
    setService(7001, true);
    engine = makeEngine(store, checker);
    // Connected between construction and init(), because the signals under test are sent by init()
    // itself.
    record();
    engine->init();
    ASSERT_GE(heard.size(), 6);
    EXPECT_EQ(heard.mid(0, 6),
              QStringList({"reset", "incidents", "log", "settings", "internet", "changed"}));
}

// Whatever the number of services, a check that changes one service tells of that one only.
TEST_F(SignalsTest, ACheckTellsOfItsOwnServiceOnly) {
    for (int count : {3, 300}) {
        QList<ServiceConfig> services;
        for (int i = 0; i < count; ++i)
            services.append(service("s" + QString::number(i), 7100 + i));
        storage.saveServices(services);
        checker->setDefaultResult(FakePortChecker::ok());
        start();
        record();
        ServiceConfig slow = services[1];
        // The other services keep the 30 s pace of the fixture, so none of them falls due in the
        // window measured below.
        slow.intervalSeconds = 7; // its own pace: checked alone at 7 s
        engine->updateService(slow);
        // Lets the immediate check that follows an edit finish, so its lines are cleared along
        // with those of the edit.
        advance(1);
        heard.clear();
        advance(7'000);
        // One check gives two pairs: the first when it starts and the status becomes checking, the
        // second when its result arrives.
        EXPECT_EQ(heard, QStringList({"runtime s1@1", "changed", "runtime s1@1", "changed"}))
            << count << " services";
        // Ends this engine and its connections before the next pass stores a longer list.
        engine.reset();
    }
}

TEST_F(SignalsTest, AnOutageTellsOfTheRuntimeTheIncidentsAndTheLog) {
    storage.saveServices({service("a", 7001), service("b", 7002)});
    setService(7001, true);
    setService(7002, true);
    start();
    record();
    setService(7002, false);
    // The next check of b comes 30 s after the first, and only then is the outage noticed.
    advance(30'000);
    EXPECT_TRUE(heard.contains("runtime b@1"));
    EXPECT_TRUE(heard.contains("incidents"));
    EXPECT_TRUE(heard.contains("log"));
    EXPECT_FALSE(heard.contains("reset"));
}

TEST_F(SignalsTest, EditsTellWhereInTheListTheyHappened) {
    storage.saveServices({service("a", 7001), service("b", 7002), service("c", 7003)});
    checker->setDefaultResult(FakePortChecker::ok());
    start();
    record();

    engine->addService(service("d", 7004));
    EXPECT_EQ(heard.first(), "added d@3");
    heard.clear();
    // The target is a gap in the list before the move: gap 4 lies behind d. Once a is taken out,
    // that is index 3, which the signal reports.
    engine->reorderService(0, 4); // a goes to the end
    EXPECT_EQ(heard, QStringList({"moved 0->3", "changed"}));
    heard.clear();
    ServiceConfig renamed = service("c", 7003, "Mail");
    engine->updateService(renamed);
    // The order is now b, c, d, a, so c is at 1.
    EXPECT_EQ(heard.mid(0, 2), QStringList({"edited c@1", "runtime c@1"}));
    heard.clear();
    engine->deleteService("b");
    EXPECT_EQ(heard.first(), "removed b@0");
    heard.clear();
    engine->clearLogs();
    EXPECT_EQ(heard, QStringList({"log", "changed"}));
    heard.clear();
    AppSettings s = engine->settings();
    s.downRetryIntervalSeconds = 20;
    engine->updateSettings(s);
    EXPECT_EQ(heard, QStringList({"settings", "changed"}));
}

// Checks that start together are told together: one changed() for the turn, not one per check.
TEST_F(SignalsTest, ChecksStartedInOneTurnAreToldOnce) {
    storage.saveServices({service("a", 7001), service("b", 7002), service("c", 7003)});
    checker->setDefaultResult(FakePortChecker::ok());
    start();
    // Set after start(), so the first round was answered without delay and only the next one
    // separates start from result.
    checker->setDelayMs(5); // the checks wait for their answers
    record();
    advance(30'000);
    EXPECT_EQ(heard, QStringList({"runtime a@0", "runtime b@1", "runtime c@2", "changed"}));
    heard.clear();
    advance(5);
    // Results are handled one by one, so each brings its own changed().
    EXPECT_EQ(heard, QStringList({"runtime a@0", "changed", "runtime b@1", "changed", "runtime c@2",
                                  "changed"}));
}

// A check that waits while its service moves and the runtimes grow (every runtime moves in
// memory) ends on its own runtime and is told at the service's new place.
TEST_F(SignalsTest, ACheckEndsOnItsOwnRuntimeAfterTheListChangedUnderIt) {
    storage.saveServices({service("a", 7001), service("b", 7002), service("c", 7003)});
    checker->setDefaultResult(FakePortChecker::ok());
    start();
    checker->setDelayMs(5);
    advance(30'000); // a, b and c now wait for their answers
    // A runtime's last check time is the moment its answer arrives, 5 ms after the start.
    const qint64 endsAt = clock->nowMs() + 5;
    engine->reorderService(2, 0); // c goes first
    for (int i = 0; i < 500; ++i) {
        ServiceConfig added = service("n" + QString::number(i), 8000 + i);
        // Disabled services are not checked, so the 500 additions put no lines of their own among
        // the results.
        added.enabled = false;
        engine->addService(added);
    }
    record();
    advance(5);
    // Answers arrive in the order the checks began, a, b, c, while the positions follow the new
    // order c, a, b.
    EXPECT_EQ(heard.mid(0, 6), QStringList({"runtime a@1", "changed", "runtime b@2", "changed",
                                            "runtime c@0", "changed"}));
    for (const QString id : {"a", "b", "c"}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(status(id), ServiceStatus::up);
        EXPECT_EQ(engine->runtimeFor(id).lastCheckMs, endsAt);
    }
    EXPECT_EQ(engine->runtimes().size(), 503);
}
