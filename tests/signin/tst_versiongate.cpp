/*
 * Checks how dotted version texts are compared and what follows from the result: a forced,
 * optional or unneeded update, and whether the session goes on after the check. Tests that need a
 * running version set it as QCoreApplication's application version before they call the code.
 * checkForUpdate also records a running version that outlives the call, so the last two tests use
 * version numbers found nowhere else here, and a value left by an earlier test cannot pass for
 * theirs.
 */
#include "signin/sessiongate.h"
#include "signin/versiongate.h"

#include <QCoreApplication>
#include <QTest>

class TestVersionGate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        // As text "1.10.0" sorts before "1.9.9", because '1' is less than '9'; as numbers the
        // second part is 10 against 9, so the first version is newer.
        QTest::newRow("numbers, not text") << "1.10.0"
                                           << "1.9.9" << 1;
        QTest::newRow("missing part is 0") << "2.0"
                                           << "2.0.0" << 0;
        QTest::newRow("fourth part ignored") << "1.2.3.9"
                                             << "1.2.3" << 0;
        QTest::newRow("short equals long") << "1.2"
                                           << "1.2.0" << 0;
        QTest::newRow("older patch") << "1.4.1"
                                     << "1.4.2" << -1;
        QTest::newRow("major wins") << "2.0.0"
                                    << "1.99.99" << 1;
    }
    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int result = Utility::_cmpSemver(a, b);
        // The table fixes the sign, not the size: a result of 5 becomes 1 - 0 = 1 and one of -3
        // becomes 0 - 1 = -1. Swapping the arguments must flip it.
        QCOMPARE((result > 0) - (result < 0), sign);
        const int reverse = Utility::_cmpSemver(b, a);
        QCOMPARE((reverse > 0) - (reverse < 0), -sign);
    }

    void nonNumericPartFails()
    {
        // The bad part sits once in each argument, behind parts that are equal, so the comparison
        // cannot be settled before it reaches the text that is no number.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Utility::_cmpSemver("1.x.0", "1.0.0"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Utility::_cmpSemver("1.0.0", "1.0.beta"));
    }

    void decide_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<int>("kind");
        // Running 1.0.0 is below both 1.0.1 and 1.2.0, so this row also fixes that forced wins
        // over optional. In the next row the minimum equals the running version, which is not
        // below it.
        QTest::newRow("below minimum: forced") << "1.0.1"
                                               << "1.2.0" << int(_UpdateDecision::Kind::Forced);
        QTest::newRow("below latest: optional") << "1.0.0"
                                                << "1.2.0" << int(_UpdateDecision::Kind::Optional);
        QTest::newRow("at latest: none") << "1.0.0"
                                         << "1.0.0" << int(_UpdateDecision::Kind::None);
    }
    void decide()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, latest);
        QFETCH(int, kind);
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        // The constructor takes the latest version first, the reverse of the column order; both
        // are QString, so a swap would still compile.
        const _UpdateDecision decision = VersionGate(latest, minimum).decide();
        QCOMPARE(int(decision.kind), kind);
        QCOMPARE(decision.version, QStringLiteral("1.0.0"));
    }

    void checkForUpdate_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<int>("platform");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("continues");
        const int desktop = int(Utility::Platform::Desktop);
        const int mobile = int(Utility::Platform::Mobile);
        QTest::newRow("desktop skips") << "1.0.0" << desktop << Utility::skippedOnDesktop << true;
        QTest::newRow("desktop skips even when due")
            << "3.0.0" << desktop << Utility::skippedOnDesktop << true;
        QTest::newRow("mobile, current") << "1.0.0" << mobile << Utility::noUpdateNeeded << true;
        QTest::newRow("mobile, update due")
            << "1.1.0" << mobile << Utility::updateAvailable << false;
    }
    void checkForUpdate()
    {
        QFETCH(QString, latest);
        QFETCH(int, platform);
        QFETCH(QString, result);
        QFETCH(bool, continues);
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        QObject screen;
        // The ios entry has a store link and no versions, so the check must manage with those
        // under android. The minimum 0.9.0 is below the running 1.0.0, which keeps every row clear
        // of a forced update.
        const Json policy = {{"android",
                              {{"latest_version", latest.toStdString()},
                               {"min_supported_version", "0.9.0"},
                               {"store_url", "https://example.invalid/a"}}},
                             {"ios", {{"store_url", "https://example.invalid/i"}}},
                             {"release_notes", "notes"}};
        const auto p = Utility::Platform(platform);
        // The check comes before the runningVersion comparison because it is what records that
        // version.
        QCOMPARE(Utility::checkForUpdate(&screen, policy, p), result);
        QCOMPARE(Utility::runningVersion(), QStringLiteral("1.0.0"));
        QCOMPARE(SessionGate::continuesAfter(result, p), continues);
    }

    // A failed fetch has no versions: the check fails and the running version stays.
    void failedPolicyFailsTheCheck()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("7.7.7"));
        const Json failed = {{"status", false}, {"data", "error"}};
        // Desktop skips the update question when the policy is good, yet a policy without versions
        // must throw here too, so the skip may not come before the versions are read.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 Utility::checkForUpdate(this, failed, Utility::Platform::Desktop));
        QVERIFY(Utility::runningVersion() != QStringLiteral("7.7.7"));
    }

    void goneScreenIsReported()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("5.0.0"));
        const Json policy = {
            {"android",
             {{"latest_version", "5.0.0"}, {"min_supported_version", "5.0.0"}, {"store_url", "u"}}},
            {"ios", {{"store_url", "u"}}}};
        // The versions are all 5.0.0, so no update is due and the null screen alone decides the
        // result. The running version must not be recorded on this path.
        QCOMPARE(Utility::checkForUpdate(nullptr, policy, Utility::Platform::Mobile),
                 Utility::contextDisposed);
        QVERIFY(Utility::runningVersion() != QStringLiteral("5.0.0"));
    }
};

QTEST_GUILESS_MAIN(TestVersionGate)
#include "tst_versiongate.moc"
