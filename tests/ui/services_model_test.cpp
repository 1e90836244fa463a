/*
 * Tests that the list model mirrors the engine row by row: what its roles return and which signals
 * a change raises. Changes go in through the engine, by its ports, clock and calls, and come out
 * as model data and signals recorded by spies. The signal tests allow no reset, because a reset
 * costs the views their selection and current row. Spies are made after start(), so the initial
 * filling is not counted.
 */
#include "l10n/lookup_app_localizations.h"
#include "services/service_list_model.h"
#include "services_test_engine.h"
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Model = ServiceListModel;

class ServicesModelTest : public ::testing::Test {
protected:
    void start(QList<ServiceConfig> services, AppSettings settings = {}) {
        engine = std::make_unique<ServicesTestEngine>(std::move(services), settings);
        // The ports answer before the engine starts, so the first checks already find these
        // services online.
        for (int port : {1001, 1002, 1003, 1004}) {
            engine->up(port);
        }
        engine->start();
        model = std::make_unique<Model>(*engine->engine);
    }
    QStringList ids() const {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row) {
            out << model->index(row).data(Model::IdRole).toString();
        }
        return out;
    }
    // The order with the sort mode applied; services() by contrast keeps the manual order.
    QStringList engineOrder() const {
        QStringList out;
        for (const ServiceConfig& config : engine->engine->orderedServices()) {
            out << config.id;
        }
        return out;
    }
    QVariant value(int row, int role) const { return model->index(row).data(role); }

    std::unique_ptr<ServicesTestEngine> engine;
    std::unique_ptr<Model> model;
};

using Svc = ServicesTestEngine;

} // namespace

TEST_F(ServicesModelTest, ACheckChangesOnlyItsOwnRow) {
    // b is checked every 10 s, the others every 5 minutes.
    start({Svc::service("a", "Alpha", 1001), Svc::service("b", "Beta", 1002, 10),
           Svc::service("c", "Gamma", 1003)});
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);
    engine->up(1002, 33);
    // Ten seconds make b due at its own interval, while a and c still have most of their 300 s
    // left.
    engine->clock->advance(10'000);
    ASSERT_FALSE(changed.isEmpty());
    // Arguments 0 and 1 are the top left and bottom right index. Both must be row 1, or the views
    // would treat neighbouring rows as changed too.
    for (const QList<QVariant>& signal : changed) {
        EXPECT_EQ(signal.at(0).toModelIndex().row(), 1);
        EXPECT_EQ(signal.at(1).toModelIndex().row(), 1);
    }
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(value(1, Model::LatencyTextRole).toString(), "33 ms");
}

TEST_F(ServicesModelTest, RowsShowWhatTheServiceRowSays) {
    ServiceConfig paused = Svc::service("p", "Paused one", 1003);
    paused.enabled = false;
    start({Svc::service("a", "Web", 1001), Svc::service("u", "   ", 1002), paused,
           Svc::service("d", "Down", 1004)});
    engine->down(1004);
    engine->clock->advance(300'000); // d is checked again and refused
    EXPECT_EQ(value(0, Qt::DisplayRole).toString(), "Web");
    EXPECT_TRUE(value(0, Model::HasNameRole).toBool());
    EXPECT_EQ(value(0, Model::TargetRole).toString(), "127.0.0.1:1001");
    EXPECT_EQ(value(0, Model::StatusLabelRole).toString(), "Online");
    EXPECT_EQ(value(0, Model::LatencyTextRole).toString(), "12 ms");
    EXPECT_TRUE(value(0, Model::LastCheckTextRole).toString().startsWith("Last check: "));
    EXPECT_EQ(value(0, Qt::AccessibleTextRole).toString(), "Web, online, 12 ms");
    // A blank name: host:port is the title, not a subtitle line.
    EXPECT_EQ(value(1, Qt::DisplayRole).toString(), "127.0.0.1:1002");
    EXPECT_FALSE(value(1, Model::HasNameRole).toBool());
    // Not enabled: paused, whatever the runtime says.
    EXPECT_EQ(value(2, Model::DisplayedStatusRole).toInt(), int(ServiceStatus::paused));
    EXPECT_EQ(value(2, Model::StatusLabelRole).toString(), "Paused");
    // Down: no latency line although the runtime may keep one; the alarm waits.
    EXPECT_EQ(value(3, Model::DisplayedStatusRole).toInt(), int(ServiceStatus::down));
    EXPECT_EQ(value(3, Model::LatencyTextRole).toString(), "");
    EXPECT_TRUE(value(3, Model::AlarmPendingRole).toBool());
    // Acknowledging clears only the waiting alarm; the service itself stays down.
    engine->engine->acknowledgeAlarm("d");
    EXPECT_FALSE(value(3, Model::AlarmPendingRole).toBool());
    EXPECT_EQ(value(3, Model::StatusLabelRole).toString(), "DOWN");

    // No check runs after the language changes, so rows that already exist must pick up the new
    // texts by themselves.
    model->setTexts(lookupAppLocalizations("de"));
    EXPECT_EQ(value(3, Model::StatusLabelRole).toString(), "AUSGEFALLEN");
    EXPECT_TRUE(value(0, Model::LastCheckTextRole).toString().startsWith("Letzte Prüfung: "));
}

TEST_F(ServicesModelTest, AddRemoveAndMoveChangeSingleRows) {
    start(
        {Svc::service("a", "A", 1001), Svc::service("b", "B", 1002), Svc::service("c", "C", 1003)});
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(model.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    engine->engine->addService(Svc::service("d", "D", 1004));
    ASSERT_EQ(inserted.count(), 1);
    // The arguments are parent, first and last. In manual order a new service goes to the end,
    // here row 3 behind a, b and c.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
    // The target index counts rows before the move: a goes in front of what is row 3 now, and once
    // its old place closes up it stands at row 2.
    engine->engine->reorderService(0, 3); // a before d
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(ids(), QStringList({"b", "c", "a", "d"}));
    engine->engine->deleteService("c");
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(ids(), QStringList({"b", "a", "d"}));
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(ServicesModelTest, SortedOrderFollowsTheEngineWithoutReset) {
    start({Svc::service("a", "charlie", 1001), Svc::service("b", "Alpha", 1002),
           Svc::service("c", "bravo", 1003)});
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);
    // A plain index would keep its row number. The model has to carry a persistent one along, here
    // from row 0 to 2 when charlie sorts behind Alpha and bravo.
    const QPersistentModelIndex charlie = model->index(0);
    AppSettings settings = engine->engine->settings();
    settings.serviceSortMode = ServiceSortMode::name;
    engine->engine->updateSettings(settings);
    EXPECT_EQ(ids(), QStringList({"b", "c", "a"}));
    EXPECT_EQ(charlie.row(), 2); // selections and the current row follow their service
    settings.serviceSortDirection = SortDirection::descending;
    engine->engine->updateSettings(settings);
    EXPECT_EQ(ids(), engineOrder());
    EXPECT_EQ(ids(), QStringList({"a", "c", "b"}));

    // Renaming moves one row; adding inserts at its sorted place; removing takes its row.
    ServiceConfig renamed = engine->engine->services()[1];
    renamed.name = "zulu";
    engine->engine->updateService(renamed);
    EXPECT_EQ(ids(), engineOrder());
    engine->engine->addService(Svc::service("d", "delta", 1004));
    EXPECT_EQ(ids(), engineOrder());
    engine->engine->deleteService("a");
    EXPECT_EQ(ids(), engineOrder());
    EXPECT_EQ(reset.count(), 0);
    // Only the two sort changes may raise layoutChanged; the rename, the insertion and the removal
    // have to manage with signals for single rows.
    EXPECT_EQ(layout.count(), 2);

    // The direction is still descending here, but manual order ignores it and the remaining
    // services come back as stored.
    settings.serviceSortMode = ServiceSortMode::manual;
    engine->engine->updateSettings(settings);
    EXPECT_EQ(ids(), QStringList({"b", "c", "d"}));
}
