// The records tool as users run it: the built executable, against real
// register files and run logs in a temporary folder.

#include "app/stationsettings.h"
#include "register/cycleregister.h"
#include "tests/isolateduser.h"
#include "tests/registertestdata.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

using Files = QMap<QString, QByteArray>;

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Heating to 122 °C in 10 minutes, the hold, cooling in 10 minutes; a
// sample every 2 s, in the controller's 0.1 °C steps.
QVector<CycleSample> holdAt122(int holdMinutes)
{
    QVector<CycleSample> samples;
    const int heat = 600;
    const int hold = holdMinutes * 60;
    for (int s = 0; s <= heat + hold + 600; s += 2) {
        const double t = s < heat ? 25 + 97.0 * s / heat : s <= heat + hold ? 122.0 : 122 - 0.1 * (s - heat - hold);
        samples.append({qint64(s) * 1000, std::round(t * 10) / 10});
    }
    return samples;
}

// The IDs of list's table, in the order shown.
QStringList listedIds(const QString &table)
{
    QStringList ids;
    const QStringList lines = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1))
        ids << line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return ids;
}

} // namespace

using RegisterTestData::cycleAt;
using RegisterTestData::read;
using RegisterTestData::write;

class TestRecordsTool : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    int connections = 0;

    QString path(const QString &name) const { return dir->filePath(name); }
    QString registerFile() const { return path(QStringLiteral("register.sqlite")); }

    // The tool on the test's register, with this standard input.
    // Its standard output into outputFile when one is given.
    Run tool(const QStringList &arguments, bool onRegister = true,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
             const QString &outputFile = QString(), const QByteArray &input = {})
    {
        QProcess p;
        p.setProcessEnvironment(environment);
        if (!outputFile.isEmpty())
            p.setStandardOutputFile(outputFile);
        p.setWorkingDirectory(dir->path());
        p.start(QStringLiteral(RECORDS_TOOL_PATH),
                onRegister ? QStringList{QStringLiteral("--register"), registerFile()} + arguments : arguments);
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    Run tool(const QStringList &arguments, bool onRegister, const QByteArray &input)
    {
        return tool(arguments, onRegister, QProcessEnvironment::systemEnvironment(), QString(), input);
    }

    // Writes each cycle's run log into the folder logs/ (under its name), returns the paths.
    QStringList writeLogs(const QVector<Cycle> &cycles)
    {
        QStringList files;
        for (const Cycle &c : cycles) {
            files << path(QStringLiteral("logs/%1_%2.txt").arg(c.controllerSerial).arg(c.cycleNumber));
            write(files.last(), RegisterTestData::log(c));
        }
        return files;
    }

    // Enters cycles as the station records them: with their steps.
    void enter(QVector<Cycle> cycles)
    {
        CycleRegister reg(QStringLiteral("test-%1").arg(++connections));
        QVERIFY2(reg.open(registerFile()), qPrintable(reg.errorString()));
        QVERIFY(RegisterTestData::enter(reg, cycles));
    }

    void sql(const QStringList &statements)
    {
        CycleRegister reg(QStringLiteral("test-%1").arg(++connections));
        QVERIFY(reg.open(registerFile()));
        for (const QString &statement : statements) {
            QSqlQuery query(reg.database());
            QVERIFY2(query.exec(statement), qPrintable(statement));
        }
    }

    // Three cycles of one controller, imported from their logs: IDs 1 to 3.
    QStringList importThree()
    {
        const QStringList logs = writeLogs({cycleAt("RG-7", 1, "2024-03-04T08:00:00"), cycleAt("RG-7", 2, "2024-03-05T08:00:00"),
                                            cycleAt("RG-7", 3, "2024-03-06T08:00:00")});
        const Run run = tool({QStringLiteral("import"), path(QStringLiteral("logs"))});
        if (run.exitCode != 0)
            qWarning() << run.out << run.err;
        return logs;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(QStringLiteral(RECORDS_TOOL_PATH)).isExecutable(), RECORDS_TOOL_PATH);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing: scripts/install-packages brings poppler-utils");
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        StationSettings().clear();
    }

    void import_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<int>("imported");
        QTest::addColumn<int>("alreadyPresent");
        QTest::addColumn<QStringList>("differing"); // file: entry
        QTest::addColumn<QStringList>("unreadable"); // file: a part of its reason
        QTest::addColumn<int>("exitCode");

        const QByteArray a = RegisterTestData::log(cycleAt("RG-7", 11, "2024-03-05T08:00:00"));
        const QByteArray b = RegisterTestData::log(cycleAt("RG-7", 12, "2024-03-05T10:00:00"));
        Cycle latin1 = cycleAt("RG-7", 13, "2024-03-05T12:00:00", 4, QStringLiteral("Gef\u00e4\u00dfe 134"));
        Cycle long_ = cycleAt("RG-7", 14, "2024-03-06T08:00:00");
        long_.samples = {{0, 25.0}, {100 * 3600000LL, 121.0}, {101 * 3600000LL, 60.0}};
        Cycle empty = cycleAt("RG-7", 15, "2024-03-06T12:00:00");
        empty.samples.clear();

        QByteArray edited = a; // one digit of the last temperature changed
        const int digit = edited.lastIndexOf('\t') - 1;
        edited[digit] = edited.at(digit) == '7' ? '8' : '7';

        QTest::newRow("good logs") << Files{{"a.txt", a}, {"sub/b.txt", b}} << 2 << 0 << QStringList() << QStringList()
                                   << 0;
        QTest::newRow("the same content under two names")
            << Files{{"a.txt", a}, {"copy of a.txt", a}} << 1 << 1 << QStringList() << QStringList() << 0;
        QTest::newRow("the same cycle with another content")
            << Files{{"a.txt", a}, {"b.txt", edited}} << 1 << 0 << QStringList{"b.txt: the register holds this cycle as entry 1"}
            << QStringList() << 1;
        QTest::newRow("a file name with a placeholder")
            << Files{{"a.txt", a}, {"edited%1.txt", edited}} << 1 << 0
            << QStringList{"edited%1.txt: the register holds this cycle as entry 1 with another log"} << QStringList()
            << 1;
        QTest::newRow("odd logs: Latin-1 program, beyond 99 hours, no samples")
            << Files{{"latin1.txt", RegisterTestData::log(latin1).replace("Gef\xc3\xa4\xc3\x9f" "e", "Gef\xe4\xdf" "e")},
                     {"long.txt", RegisterTestData::log(long_)},
                     {"empty.txt", RegisterTestData::log(empty)}}
            << 3 << 0 << QStringList() << QStringList() << 0;
        QTest::newRow("broken files among good ones")
            << Files{{"a.txt", a},
                     {"cut.txt", a.left(a.size() - 5)},
                     {"notes.txt", "Buy new indicators\n"},
                     {"zero.txt", QByteArray()}}
            << 1 << 0 << QStringList()
            << QStringList{"cut.txt: Its last line is incomplete", "notes.txt: It is no run log",
                           "zero.txt: The file is empty"}
            << 1;
    }

    // Each folder twice: the second import enters nothing new.
    void import()
    {
        QFETCH(Files, files);
        QFETCH(int, imported);
        QFETCH(int, alreadyPresent);
        QFETCH(QStringList, differing);
        QFETCH(QStringList, unreadable);
        QFETCH(int, exitCode);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY(write(path("logs/" + it.key()), it.value()));

        for (int round = 0; round < 2; ++round) {
            const Run run = tool({"import", path("logs")});
            QCOMPARE(run.exitCode, exitCode);
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
            const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
            const QString present = QString("Already present: %1").arg(round ? imported + alreadyPresent : alreadyPresent);
            QStringList expected{QString("Imported: %1").arg(round ? 0 : imported), present,
                                 QString("Differing from their entry: %1").arg(differing.size())};
            for (const QString &file : differing)
                expected << "  " + path("logs/" + file);
            expected << QString("Unreadable: %1").arg(unreadable.size());
            for (const QString &file : unreadable)
                expected << "  " + path("logs/" + file);
            QCOMPARE(lines.size(), expected.size());
            for (int i = 0; i < lines.size(); ++i)
                QVERIFY2(lines[i].startsWith(expected[i]), qPrintable(lines[i] + " / " + expected[i]));
        }
        QCOMPARE(listedIds(tool({"list"}).out).size(), imported);
    }

    void latin1Names_data()
    {
        QTest::addColumn<QByteArray>("name"); // under logs/, its bytes on disk
        QTest::addColumn<QString>("shown");

        QTest::newRow("file") << QByteArray("Gef\xe4\xdf" "e 134.txt") << QStringLiteral("Gef\u00e4\u00dfe 134.txt");
        QTest::newRow("folder") << QByteArray("Pr\xfc" "fung/a.txt") << QStringLiteral("Pr\u00fc" "fung/a.txt");
    }

    // Logs from an older computer whose file names are Latin-1 bytes are
    // imported and verified under the names they have on disk.
    void latin1Names()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        const QByteArray file = QFile::encodeName(path("logs/")) + name;
        std::filesystem::create_directories(std::filesystem::path(file.toStdString()).parent_path());
        std::ofstream(file.toStdString(), std::ios::binary)
            << RegisterTestData::log(cycleAt("RG-7", 1, "2024-03-05T08:00:00")).toStdString();
        QVERIFY(QFile::decodeName(file) != path("logs/") + shown); // not what Qt would name it

        const Run imported = tool({"import", path("logs")});
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.out.startsWith("Imported: 1\n"), qPrintable(imported.out));
        QVERIFY2(tool({"list", "--csv"}).out.contains("," + path("logs/") + shown + ","), qPrintable(shown));
        const Run verified = tool({"verify"});
        QCOMPARE(verified.exitCode, 0);
        QVERIFY2(verified.out.contains("1 log file: intact."), qPrintable(verified.out));

        // Changed on disk, it is found altered.
        std::ofstream(file.toStdString(), std::ios::binary | std::ios::app) << "00:00:09\t99.9\t\n";
        QVERIFY2(tool({"verify"}).out.startsWith("ALTERED: The log " + path("logs/") + shown), qPrintable(shown));
    }

    // Written by a station whose zone did not skip 02:30 on the day this
    // zone went to summer time: read as written, not refused.
    void startThatThisZoneSkips()
    {
        const QByteArray log = RegisterTestData::log(cycleAt("RG-7", 21, "2024-03-31T01:30:00"));
        QVERIFY(log.contains("Time Started: 2024-03-31T01:30:00.000Z"));
        QVERIFY(write(path("logs/skipped.txt"), QByteArray(log).replace("T01:30:00.000Z", "T02:30:00.000Z")));
        const Run run = tool({"import", path("logs")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Imported: 1\n"), qPrintable(run.out));
        QVERIFY2(tool({"list"}).out.contains("2024-03-31 02:30:00 UTC+01:00"), qPrintable(tool({"list"}).out));
    }

    void list_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("ids"); // newest first

        QTest::newRow("all") << QStringList() << QStringList{"5", "4", "3", "2", "1"};
        // Local days: 00:30 on the 6th is still the 5th in UTC.
        QTest::newRow("one day") << QStringList{"--from", "2024-03-05", "--to", "2024-03-05"}
                                 << QStringList{"3", "2"};
        QTest::newRow("program and period") << QStringList{"--program", "Wrapped 121", "--to", "2024-03-05"}
                                            << QStringList{"2"};
        QTest::newRow("no such program") << QStringList{"--program", "Wrapped"} << QStringList();
    }

    void list()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, ids);
        enter({cycleAt("RG-7", 1, "2024-03-04T23:59:59"), cycleAt("RG-7", 2, "2024-03-05T00:00:00", 4, "Wrapped 121"),
               cycleAt("RG-7", 3, "2024-03-05T23:59:00"), cycleAt("RG-7", 4, "2024-03-06T00:30:00"),
               cycleAt("RG-7", 5, "2024-03-07T12:00:00", 4, "Wrapped 121")});

        const Run table = tool(QStringList{"list"} + arguments);
        QCOMPARE(table.exitCode, 0);
        QCOMPARE(listedIds(table.out), ids);
        QVERIFY2(!ids.contains("2") || table.out.contains("2024-03-05 00:00:00 UTC+01:00"), qPrintable(table.out));

        const Run csv = tool(QStringList{"list", "--csv"} + arguments);
        QCOMPARE(csv.exitCode, 0);
        const QStringList rows = csv.out.split("\r\n");
        QVERIFY(rows.first().startsWith("ID,Started,Finished,"));
        QCOMPARE(rows.last(), QString()); // every row ends in CRLF
        QStringList csvIds;
        for (const QString &row : rows.mid(1, rows.size() - 2))
            csvIds << row.section(',', 0, 0);
        QCOMPARE(csvIds, ids);
    }

    void exportCsvBytes()
    {
        Cycle c = RegisterTestData::cycle("RG-7", 9, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 42), Qt::OffsetFromUTC, 3600),
                                          {{0, 25.0}, {2000, 25.14}, {3600000, 121.305}});
        enter({c});
        const Run run = tool({"export", "1", "--csv"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.toUtf8(), QByteArray("Time,Elapsed [s],Temperature [\xc2\xb0" "C]\r\n"
                                              "2024-03-05T14:07:09.042+01:00,0.000,25.00\r\n"
                                              "2024-03-05T14:07:11.042+01:00,2.000,25.14\r\n"
                                              "2024-03-05T15:07:09.042+01:00,3600.000,121.31\r\n"));
    }

    void verifyRegister_data()
    {
        const auto deleteEntry = [](int id) {
            QStringList statements;
            for (const char *table : {"events", "cycle_samples", "verdicts"})
                statements << QString("DELETE FROM %1 WHERE cycle_id = %2").arg(table).arg(id);
            return statements << QString("DELETE FROM cycles WHERE id = %1").arg(id);
        };
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("logChange"); // of the second log: "", "digit", "delete"
        QTest::addColumn<QStringList>("problems"); // a regular expression per line printed

        QTest::newRow("intact") << QStringList() << QString() << QStringList();
        QTest::newRow("a digit of a log changed")
            << QStringList() << "digit" << QStringList{"^ALTERED: The log .*RG-7_2.txt of entry 2 .* has been altered"};
        QTest::newRow("a log deleted") << QStringList() << "delete"
                                       << QStringList{"^MISSING: The log .*RG-7_2.txt of entry 2 .* is missing"};
        QTest::newRow("an entry edited") << QStringList{"UPDATE cycles SET status = 'Successfully completed.' WHERE id = 2"}
                                         << QString() << QStringList{"^ALTERED: entry 2 .* has been altered"};
        QTest::newRow("the middle entry deleted")
            << deleteEntry(2)
            << QString()
            << QStringList{"^MISSING: Entries 2 to 2 .* before entry 3 ", "^MISSING: The entry 2 that the link RG-7 #3 ",
                           "^MISSING: The event 2 that the link RG-7 #4 "};
        QTest::newRow("the newest entry deleted")
            << deleteEntry(3)
            << QString()
            << QStringList{"^MISSING: The entry 3 that the link RG-7 #5 ", "^MISSING: The event 3 that the link RG-7 #6 ",
                           "^MISSING: The newest entries 3 to 3 "};
        QTest::newRow("every problem, not only the first")
            << QStringList{"UPDATE cycles SET program_name = 'Program 2' WHERE id = 1",
                           "UPDATE cycles SET cycle_number = 33 WHERE id = 3"}
            << "digit"
            << QStringList{"^ALTERED: The log .* of entry 2 ", "^ALTERED: entry 1 ", "^ALTERED: entry 3 "};
    }

    void verifyRegister()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, logChange);
        QFETCH(QStringList, problems);
        const QStringList logs = importThree();
        sql(statements);
        if (logChange == "digit")
            QVERIFY(write(logs[1], RegisterTestData::oneDigitChanged(read(logs[1]))));
        else if (logChange == "delete")
            QVERIFY(QFile::remove(logs[1]));

        const Run run = tool({"verify"});
        QCOMPARE(run.exitCode, problems.isEmpty() ? 0 : 1);
        QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        const QString summary = lines.takeLast();
        QVERIFY2(summary.startsWith(problems.isEmpty() ? "Checked 3 entries of 1 controller and 3 log files: intact."
                                                       : "Checked "),
                 qPrintable(summary));
        QVERIFY(!lines.isEmpty());
        const QString coverage = lines.takeLast();
        QVERIFY2(coverage.startsWith("Coverage: scheme 2 covers "), qPrintable(coverage));
        lines.sort();
        QCOMPARE(lines.size(), problems.size());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(QRegularExpression(problems[i]).match(lines[i]).hasMatch(), qPrintable(lines[i]));
    }

    void verifyFiles_data()
    {
        QTest::addColumn<QStringList>("files"); // "log N", "altered", "unknown", "missing"
        QTest::addColumn<QStringList>("lines"); // a regular expression per line
        QTest::addColumn<int>("exitCode");

        QTest::newRow("OK") << QStringList{"log 1", "log 2"}
                            << QStringList{"^OK .*/logs/RG-7_2.txt: entry 2 \\(controller RG-7, cycle 2, started "
                                           "2024-03-05 08:00:00 UTC\\+01:00\\)$",
                                           "^OK .*/logs/RG-7_3.txt: entry 3 "}
                            << 0;
        QTest::newRow("all kinds, in order")
            << QStringList{"unknown", "log 0", "missing", "altered"}
            << QStringList{"^UNKNOWN ", "^OK .*RG-7_1.txt: entry 1 ", "^UNREADABLE .*/gone.txt: ",
                           "^ALTERED .*RG-7_2.txt: "}
            << 1;
    }

    void verifyFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, lines);
        QFETCH(int, exitCode);
        const QStringList logs = importThree();
        QVERIFY(write(path("elsewhere/RG-7_2.txt"), RegisterTestData::oneDigitChanged(read(logs[1]))));
        QVERIFY(write(path("other.txt"), RegisterTestData::log(cycleAt("RG-7", 99, "2024-03-05T08:00:00"))));
        QStringList arguments{"verify"};
        for (const QString &f : files)
            arguments << (f.startsWith("log ") ? logs[f.mid(4).toInt()]
                          : f == "altered"     ? path("elsewhere/RG-7_2.txt")
                          : f == "unknown"     ? path("other.txt")
                                               : path("gone.txt"));

        const Run run = tool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        const QStringList printed = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(QRegularExpression(lines[i]).match(printed[i]).hasMatch(), qPrintable(printed[i]));
    }

    void check_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("settingsUpperBand"); // -1: not set
        QTest::addColumn<QString>("line"); // a regular expression
        QTest::addColumn<int>("exitCode");

        QTest::newRow("PASS") << QStringList{"--hold", "121:20"} << -1.0
                              << "^PASS: held 121.0 to 124.0 °C for 25 min .* \\(20 min required\\)$" << 0;
        QTest::newRow("FAIL: too short") << QStringList{"--hold", "121:30"} << -1.0
                                         << "^FAIL: longest stretch .* lasted 25 min .* of the 30 min required" << 1;
        QTest::newRow("FAIL: above the settings' band") << QStringList{"--hold", "121:20"} << 0.5
                                                       << "^FAIL: .*highest 122.0 °C" << 1;
        QTest::newRow("the command line before the settings")
            << QStringList{"--hold", "121:20", "--band", "1"} << 0.5 << "^PASS: held 121.0 to 122.0 °C" << 0;
        QTest::newRow("NOT EVALUATED: no holding time") << QStringList{"--hold", "121:0"} << -1.0
                                                        << "^NOT EVALUATED: the hold at 121.0 °C has no holding time$"
                                                        << 3;
    }

    void check()
    {
        QFETCH(QStringList, options);
        QFETCH(double, settingsUpperBand);
        QFETCH(QString, line);
        QFETCH(int, exitCode);
        if (settingsUpperBand >= 0)
            StationSettings().setVerdictBand({0.0, settingsUpperBand});
        Cycle c = cycleAt("RG-7", 1, "2024-03-05T08:00:00");
        c.samples = holdAt122(25);
        const QString log = writeLogs({c}).first();

        const Run run = tool(QStringList{"check", log} + options, false);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QRegularExpression(line).match(run.out).hasMatch(), qPrintable(run.out + run.err));
        QCOMPARE(run.out.count('\n'), 1);
    }

    // Each release is appended by the form's rules; list, the cycle report
    // and the period report show them.
    void releasesAndReports()
    {
        StationSettings().setClinicName("Dental Surgery Example");
        QVector<Cycle> cycles{cycleAt("RG-7", 1, "2024-03-04T23:00:00"), cycleAt("RG-7", 2, "2024-03-05T10:00:00", 4, "Wrapped 121"),
                              cycleAt("RG-7", 3, "2024-03-05T00:00:00"), cycleAt("RG-7", 4, "2024-03-06T00:00:00")};
        for (Cycle &c : cycles)
            c.samples = holdAt122(25);
        cycles[2].samples = holdAt122(15); // FAIL
        enter(cycles);
        const QString entry2 = "entry 2 (controller RG-7, cycle 2, started 2024-03-05 10:00:00 UTC+01:00)";

        Run run = tool({"release", "2", "--operator", " A. Meier ", "--decision", "Released", "--ci", "passed", "--bi",
                        "pending", "--load", "Tray 3: forceps", "--lot", "L-17", "--comment", "first"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "Entered release 1 of " + entry2 + ": Released by A. Meier.\n");
        run = tool({"release", "3", "--operator", "A. Meier", "--decision", "released"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("vaporin-records: The release of entry 3 ") && run.err.contains("FAIL")
                     && run.err.count('\n') == 1,
                 qPrintable(run.err));
        QCOMPARE(tool({"release", "3", "--operator", "A. Meier", "--decision", "quarantined"}).exitCode, 0);
        run = tool({"release", "2", "--operator", "B. Huber", "--decision", "released", "--bi", "negative"});
        QCOMPARE(run.out, "Entered release 2 of " + entry2 + ": Released by B. Huber.\n");

        const QStringList rows = tool({"list"}).out.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(rows[0].endsWith("Verdict  Release"), qPrintable(rows[0]));
        for (const auto &[row, end] : {std::pair(1, "PASS     waiting"), std::pair(2, "PASS     Released"),
                                       std::pair(3, "FAIL     Quarantined")})
            QVERIFY2(rows[row].endsWith(QLatin1String(end)), qPrintable(rows[row]));

        for (const auto &[arguments, shown, notShown] : {
                 std::tuple(QStringList{"report", "2"},
                            QStringList{"Dental Surgery Example", "Wrapped 121", "RG-7", "PASS", "Page 1 of",
                                        "2024-03-05 10:00:00 UTC+01:00", "2 entries, oldest first",
                                        "Released by A. Meier", "Released by B. Huber (current)",
                                        "biological indicator: Negative", "load: Tray 3: forceps", "lot: L-17",
                                        "Comment: first"},
                            QStringList{"FAIL"}),
                 std::tuple(QStringList{"report", "--from", "2024-03-05", "--to", "2024-03-05"},
                            QStringList{"Dental Surgery Example", "2024-03-05 to 2024-03-05",
                                        "2024-03-05 00:00 UTC+01:00", "2024-03-05 10:00 UTC+01:00", "PASS", "FAIL",
                                        "Page 1 of", "Released \u00b7 B. Huber", "Quarantined \u00b7 A. Meier"},
                            QStringList{"2024-03-04", "2024-03-06"})}) {
            run = tool(arguments + QStringList{"--pdf", path("report.pdf")});
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.contains(path("report.pdf")), qPrintable(run.out + run.err));
            const QString text = RegisterTestData::pdfText(path("report.pdf"));
            for (const QString &s : shown)
                QVERIFY2(text.contains(s), qPrintable(s + " not in\n" + text));
            for (const QString &s : notShown)
                QVERIFY2(!text.contains(s), qPrintable(s + " in\n" + text));
        }
    }

    // The position a report prints is typed back into verify: it holds
    // while the register does, and catches the newest records removed with
    // the heads moved back, which nothing in the file itself shows.
    void printedPositionsWitnessTheRegister_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<bool>("contradicted");
        QTest::newRow("nothing changed") << QStringList() << false;
        QTest::newRow("newest entry removed, heads moved back")
            << QStringList{"DELETE FROM events WHERE cycle_id = 3", "DELETE FROM cycle_samples WHERE cycle_id = 3",
                           "DELETE FROM verdicts WHERE cycle_id = 3", "DELETE FROM cycles WHERE id = 3",
                           "UPDATE chain_heads SET chain_seq = 2, entry_hash = (SELECT entry_hash FROM cycles"
                           " WHERE id = 2)",
                           "DELETE FROM ledger WHERE chain = 'RG-7' AND seq >= (SELECT seq FROM ledger"
                           " WHERE kind = 'entry' AND record_id = 3)",
                           "UPDATE ledger_heads SET seq = (SELECT MAX(seq) FROM ledger WHERE chain = 'RG-7'),"
                           " link_hash = (SELECT link_hash FROM ledger WHERE chain = 'RG-7' ORDER BY seq DESC LIMIT 1)"
                           " WHERE chain = 'RG-7'"}
            << true;
    }
    void printedPositionsWitnessTheRegister()
    {
        QFETCH(QStringList, statements);
        QFETCH(bool, contradicted);
        importThree();
        QCOMPARE(tool({"report", "3", "--pdf", path("cycle.pdf")}).exitCode, 0);
        QCOMPARE(tool({"report", "--from", "2024-03-04", "--to", "2024-03-06", "--pdf", path("period.pdf")}).exitCode, 0);
        const QRegularExpression position("(RG-7 #[0-9]+ [0-9a-f]{16})");
        const QString cycleText = RegisterTestData::pdfText(path("cycle.pdf"));
        const QRegularExpressionMatch printed = position.match(cycleText);
        QVERIFY2(printed.hasMatch(), qPrintable(cycleText));
        const QString witness = printed.captured(1);
        QCOMPARE(position.match(RegisterTestData::pdfText(path("period.pdf"))).captured(1), witness);
        QVERIFY(write(path("witnesses.txt"), ("# from the reports\n\n" + witness + "\n").toUtf8()));

        sql(statements);
        for (const QStringList &arguments :
             {QStringList{"verify", "--witness", witness}, QStringList{"verify", "--witness-file", path("witnesses.txt")}}) {
            const Run run = tool(arguments);
            QCOMPARE(run.exitCode, contradicted ? 1 : 0);
            QVERIFY2(run.out.contains("1 witness checked"), qPrintable(run.out));
            QCOMPARE(run.out.contains(QRegularExpression("^CONTRADICTED: The witness " + QRegularExpression::escape(witness),
                                                         QRegularExpression::MultilineOption)),
                     contradicted);
        }
        // Without the witness, a careful removal of the newest records holds.
        QCOMPARE(tool({"verify"}).exitCode, 0);
    }

    void releaseNamesTheAccount_data()
    {
        QTest::addColumn<QString>("user"); // $USER; "-" unset

        QTest::newRow("USER unset") << "-";
        QTest::newRow("USER names someone else") << "Dr. Chief";
    }

    // The audit trail's user is the account the tool runs as, whatever
    // $USER says.
    void releaseNamesTheAccount()
    {
        QFETCH(QString, user);
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        QVERIFY(id.waitForFinished(10000));
        const QString account = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
        QVERIFY(!account.isEmpty());
        enter({cycleAt("RG-7", 1, "2024-03-05T08:00:00")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("USER"));
        environment.remove(QStringLiteral("LOGNAME"));
        if (user != "-")
            environment.insert(QStringLiteral("USER"), user);

        const Run run = tool({"release", "1", "--operator", "A. Meier", "--decision", "rejected"}, true, environment);
        QCOMPARE(run.exitCode, 0);
        CycleRegister reg(QStringLiteral("test-%1").arg(++connections));
        QVERIFY(reg.open(registerFile()));
        const std::optional<QVector<Release>> releases = reg.releases(1);
        QVERIFY(releases && releases->size() == 1);
        QCOMPARE(releases->first().osUser, account);
        QCOMPARE(reg.events(1, 1)->first().osUser, account);
    }

    void outputThatCannotBeWritten_data()
    {
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("list") << QStringList{"list"};
        QTest::newRow("list --csv") << QStringList{"list", "--csv"};
        QTest::newRow("export") << QStringList{"export", "1", "--csv"};
        QTest::newRow("verify") << QStringList{"verify"};
    }

    // A full disk is a failure, not a result.
    void outputThatCannotBeWritten()
    {
        QFETCH(QStringList, arguments);
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("This system has no /dev/full");
        enter({cycleAt("RG-7", 1, "2024-03-05T08:00:00")});
        const Run run = tool(arguments, true, QProcessEnvironment::systemEnvironment(), "/dev/full");
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("vaporin-records: The output could not be written") && run.err.count('\n') == 1,
                 qPrintable(run.err));
    }

    // Without a display, whatever the platform variable says, and with
    // nothing of the toolkit's own on standard error.
    void reportWithoutDisplay()
    {
        enter({cycleAt("RG-7", 1, "2024-03-05T08:00:00")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            environment.remove(name);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        const Run run = tool({"report", "1", "--pdf", path("r.pdf")}, true, environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QVERIFY(RegisterTestData::pdfText(path("r.pdf")).contains("RG-7"));
    }

    void reportNeverFollowsALink_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("dangling"); // the link points where no file is yet

        const QStringList cycle{"report", "1"};
        const QStringList period{"report", "--from", "2024-03-05", "--to", "2024-03-05"};
        QTest::newRow("cycle report, a dangling link") << cycle << true;
        QTest::newRow("cycle report, a link to a file") << cycle << false;
        QTest::newRow("period report, a dangling link") << period << true;
    }

    // A link planted at the report's name is neither followed nor replaced.
    void reportNeverFollowsALink()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, dangling);
        enter({cycleAt("RG-7", 1, "2024-03-05T08:00:00")});
        const QString target = path("elsewhere.pdf");
        if (!dangling)
            QVERIFY(write(target, "kept"));
        QVERIFY(QFile::link(target, path("report.pdf")));

        const Run run = tool(arguments + QStringList{"--pdf", path("report.pdf")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("report.pdf is a symbolic link"), qPrintable(run.err));
        QCOMPARE(QFileInfo::exists(target), !dangling);
        if (!dangling)
            QCOMPARE(read(target), QByteArray("kept"));
        QVERIFY(QFileInfo(path("report.pdf")).isSymLink());
    }

    // Once the register has accounts, a release is signed with a PIN from
    // standard input or the terminal, never from an option.
    void signedReleases()
    {
        QVector<Cycle> cycles{cycleAt("RG-7", 1, "2024-03-04T08:00:00"), cycleAt("RG-7", 2, "2024-03-05T08:00:00")};
        cycles[0].samples = holdAt122(25);
        cycles[1].samples = holdAt122(15); // FAIL
        enter(cycles);
        const QStringList pinStdin{"--pin-stdin"};
        Run run = tool({"operator", "add", "S. Chef", "--initials", "SC", "--pin-stdin"}, true, "473915\n473915\n");
        QVERIFY2(run.exitCode == 0 && run.out == "Added S. Chef (SC), supervisor.\n", qPrintable(run.out + run.err));
        run = tool({"operator", "add", "A. Meier", "--initials", "AM", "--pin-stdin"}, true, "826104\n826104\n");
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("A supervisor signs new accounts: --by NAME"), qPrintable(run.err));
        run = tool({"operator", "add", "A. Meier", "--initials", "AM", "--by", "S. Chef", "--pin-stdin"}, true,
                   "473915\n826104\n826104\n");
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        run = tool({"operator", "add", "B. Huber", "--initials", "BH", "--by", "S. Chef", "--pin-stdin"}, true,
                   "473915\n551122\n551123\n");
        QVERIFY2(run.exitCode == 2 && run.err.contains("The two PINs differ"), qPrintable(run.err));

        struct Case {
            QStringList arguments;
            QByteArray input;
            int exitCode;
            QString said;
        };
        const QVector<Case> cases{
            {{"release", "1", "--operator", "A. Meier", "--decision", "released"},
             "",
             2,
             "A PIN is needed: run the command at a terminal, or give --pin-stdin"},
            {{"release", "1", "--operator", "A. Meier", "--decision", "released", "--pin-stdin"},
             "9999\n",
             2,
             "Wrong PIN for A. Meier: 4 more attempts"},
            {{"release", "2", "--operator", "A. Meier", "--decision", "released", "--comment", "BI negative",
              "--pin-stdin"},
             "826104\n",
             2,
             "only a supervisor releases its load"},
            {{"release", "2", "--operator", "S. Chef", "--decision", "released", "--comment", "BI negative",
              "--pin-stdin"},
             "473915\n",
             0,
             "Released by S. Chef."},
            {{"release", "1", "--operator", "a. meier", "--decision", "released", "--pin-stdin"},
             "826104\n",
             0,
             "Released by A. Meier."},
            {{"release", "1", "--operator", "A. Meier", "--decision", "recalled", "--pin-stdin"},
             "826104\n",
             0,
             "Recalled by A. Meier."},
            {{"operator", "change", "A. Meier", "--deactivate", "--by", "S. Chef", "--pin-stdin"},
             "473915\n",
             0,
             "Changed A. Meier (AM), operator, deactivated."},
            {{"operators"}, "", 0, "A. Meier  AM        operator    deactivated"},
        };
        for (const Case &c : cases) {
            run = tool(c.arguments, true, c.input);
            QVERIFY2(run.exitCode == c.exitCode && (run.out + run.err).contains(c.said),
                     qPrintable(c.arguments.join(' ') + ": " + run.out + run.err));
        }
        // Neither the register file nor its journal holds a PIN.
        const QByteArray stored = read(registerFile()) + read(registerFile() + "-wal");
        for (const char *pin : {"473915", "826104"})
            QVERIFY2(!stored.contains(pin), pin);
    }

    // From labels to a recall, as a clinic without the station's window
    // would go: each step's output and what the register refuses.
    void packsFromLabelsToRecall()
    {
        const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
        QVector<Cycle> cycles{cycleAt("RG-7", 216, yesterday + "T08:00:00"), cycleAt("RG-7", 217, yesterday + "T10:00:00")};
        for (Cycle &c : cycles)
            c.samples = holdAt122(25);
        enter(cycles);
        QCOMPARE(tool({"release", "1", "--operator", "A. Meier", "--decision", "released"}).exitCode, 0);
        struct Case {
            QStringList arguments;
            int exitCode;
            QString said;
        };
        const QString csv = path("recall.csv");
        const QVector<Case> cases{
            {{"pack-types", "Tray", "--days", "0"}, 2, "--days \"0\" is no number from 1 to 3650"},
            {{"pack-types", "Tray", "--days", "90"}, 0, "Tray                 90\n"},
            {{"labels", "2", "--packs", "2", "--type", "Tray", "--pdf", path("no.pdf")},
             2,
             "Labels are printed only for a cycle whose load is released."},
            {{"labels", "1", "--packs", "6", "--type", "Tray", "--format", "a4-65", "--first", "60", "--pdf",
              path("labels.pdf")},
             0,
             "6 labels, RG7-0216-01 to RG7-0216-06, are in"},
            {{"labels", "1", "--packs", "1", "--type", "Tray", "--format", "a5", "--pdf", path("labels.pdf")},
             2,
             "There is no label format \"a5\"."},
            {{"use", "RG7-0216-03", "--reference", "K-2291", "--operator", "A. Meier"}, 0, "Entered the use of RG7-0216-03 by A. Meier."},
            {{"use", "rg7-0216-03", "--reference", "K-3", "--operator", "A. Meier"}, 2, "was used already. Say in the comment"},
            {{"use", "RG7-0216-99", "--reference", "K-3", "--operator", "A. Meier", "--comment", "label torn"},
             0,
             "despite: The register knows no pack of this code."},
            {{"release", "1", "--operator", "A. Meier", "--decision", "recalled", "--bi", "positive"}, 0, "Recalled by A. Meier."},
            {{"use", "RG7-0216-04", "--reference", "K-4", "--operator", "A. Meier", "--comment", "urgent"}, 2, "is recalled"},
            {{"recall", "1", "--pdf", path("recall.pdf"), "--csv", csv}, 0, "1 packs used, 5 to be taken from the shelves."},
            {{"recall", "1", "--pdf", path("recall.pdf"), "extra"}, 2, "Too many arguments"},
            {{"expiring", "--days", "200"}, 0, "RG7-0216-06  Tray  "},
            {{"expiring", "--days", "80"}, 0, "Code  Type  Expires\n"},
        };
        for (const Case &c : cases) {
            const Run run = tool(c.arguments);
            QVERIFY2(run.exitCode == c.exitCode && (run.out + run.err).contains(c.said),
                     qPrintable(c.arguments.join(' ') + ": " + run.out + run.err));
        }
        QVERIFY(RegisterTestData::pdfText(path("recall.pdf")).contains("K-2291"));
        QVERIFY(read(csv).contains(",K-2291,A. Meier\r\n"));
        // An erased reference leaves every record's hash true; an altered
        // use shows.
        QCOMPARE(tool({"operator", "add", "S. Chef", "--initials", "SC", "--pin-stdin"}, true, "470815\n470815\n").exitCode, 0);
        const Run erased = tool({"erase-reference", "K-2291", "--by", "S. Chef", "--pin-stdin"}, true, "470815\n");
        QVERIFY2(erased.exitCode == 0 && erased.out == "The reference is erased from 1 uses.\n", qPrintable(erased.out + erased.err));
        QVERIFY(!read(registerFile()).contains("K-2291"));
        Run verified = tool({"verify"});
        QVERIFY2(verified.exitCode == 0 && verified.out.endsWith("intact.\n"), qPrintable(verified.out));
        // Moving the register carries its accounts, packs and uses once.
        for (const char *said : {"Operator accounts carried: 1\nOperator accounts already there: 0\n"
                                 "Pack types carried: 1\nPacks carried: 6\nPacks already there: 0\n"
                                 "Uses carried: 2\nUses already there: 0\n",
                                 "Operator accounts carried: 0\nOperator accounts already there: 1\n"
                                 "Pack types carried: 0\nPacks carried: 0\nPacks already there: 6\n"
                                 "Uses carried: 0\nUses already there: 2\n"}) {
            const Run moved = tool({"migrate", "--to", path("moved.sqlite")});
            QVERIFY2(moved.exitCode == 0 && moved.out.contains(said), qPrintable(moved.out + moved.err));
        }
        const Run movedVerified = tool({"--register", path("moved.sqlite"), "verify"}, false);
        QVERIFY2(movedVerified.exitCode == 0 && movedVerified.out.endsWith("intact.\n"),
                 qPrintable(movedVerified.out + movedVerified.err));
        QVERIFY(!read(path("moved.sqlite")).contains("K-2291"));
        sql({"UPDATE pack_uses SET operator_name = 'B. Huber' WHERE code = 'RG7-0216-03'"});
        verified = tool({"verify"});
        QVERIFY2(verified.exitCode == 1
                     && verified.out.contains("ALTERED: use 1 of pack RG7-0216-03 does not match its hash\n")
                     && verified.out.endsWith("1 problem.\n"),
                 qPrintable(verified.out));
        // The reference stays out of everything else.
        QVERIFY(!RegisterTestData::pdfText(path("labels.pdf")).contains("K-2291"));
        QVERIFY(!tool({"list", "--csv"}).out.contains("K-2291"));
    }

    void language_data()
    {
        QTest::addColumn<QString>("language"); // the setting
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message"); // a part of standard output, or of standard error on exit status 2

        const QStringList period{"report", "--from", "2024-03-04", "--to", "2024-03-06", "--pdf", "period.pdf"};
        QTest::newRow("German error") << "German" << QStringList{"export", "7", "--csv"}
                                      << "vaporin-records: Es gibt keinen Eintrag 7.\n";
        QTest::newRow("German usage") << "German" << QStringList{"list", "--from", "2024-02-30"}
                                      << "ist kein Datum der Form yyyy-MM-dd. Aufruf: vaporin-records list ";
        QTest::newRow("German summary, plurals")
            << "German" << QStringList{"verify"}
            << "Geprüft: 4 Einträge von 2 Reglern und 3 Laufprotokolldateien: unversehrt.\n";
        QTest::newRow("German dates") << "German" << period
                                      << "Der Bericht über 4 Chargen vom 04.03.2024 bis 06.03.2024 ist in ";
        QTest::newRow("French dates") << "Fran\u00e7ais" << period
                                      << "Le rapport de 4 cycles du 04/03/2024 au 06/03/2024 est dans ";
        QTest::newRow("French error") << "Fran\u00e7ais" << QStringList{"export", "7", "--csv"}
                                      << "vaporin-records: L'entrée 7 n'existe pas.\n";
        QTest::newRow("German help") << "German" << QStringList{"--help"}
                                     << "Aufruf: vaporin-records [--register FILE|URI] COMMAND [ARGUMENTS]\n";
        QTest::newRow("any other value is English")
            << "german" << QStringList{"verify"} << "Checked 4 entries of 2 controllers and 3 log files: intact.\n";
    }

    // Messages for people follow the setting; what scripts read is the
    // same bytes in every language.
    void language()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QStringList logs = importThree();
        QVERIFY(write(path("elsewhere/RG-7_2.txt"), RegisterTestData::oneDigitChanged(read(logs[1]))));
        QVERIFY(write(path("other.txt"), RegisterTestData::log(cycleAt("RG-7", 99, "2024-03-05T08:00:00"))));
        enter({cycleAt("RG-8", 1, "2024-03-06T09:00:00")}); // recorded: its release is "waiting"
        const QVector<QStringList> forScripts{{"list"},
                                              {"list", "--csv"},
                                              {"verify", logs[0], path("elsewhere/RG-7_2.txt"), path("other.txt")},
                                              {"operators"},
                                              {"pack-types"},
                                              {"export", "1", "--csv"}};
        QVector<Run> english;
        for (const QStringList &command : forScripts)
            english << tool(command);

        StationSettings().setLanguage(language);
        const Run run = tool(arguments);
        QVERIFY2((run.exitCode == 2 ? run.err : run.out).contains(message), qPrintable(run.out + run.err));
        for (int i = 0; i < forScripts.size(); ++i) {
            const Run translated = tool(forScripts[i]);
            QCOMPARE(translated.exitCode, english[i].exitCode);
            QCOMPARE(translated.out, english[i].out);
        }
        QVERIFY2(english[0].out.contains(" waiting\n") && english[1].out.contains(",waiting,"),
                 qPrintable(english[0].out + english[1].out));
        QVERIFY2(english[2].out.contains(": differs from the log of entry 2 (controller RG-7, cycle 2, started "),
                 qPrintable(english[2].out));
    }

    void usageAndErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message"); // a part of it

        QTest::newRow("no command") << QStringList() << "No command given";
        QTest::newRow("unknown option") << QStringList{"list", "--form", "2024-03-05"} << "Unknown option 'form'";
        QTest::newRow("missing folder") << QStringList{"import"} << "An argument is missing. Usage: vaporin-records import FOLDER";
        QTest::newRow("bad date") << QStringList{"list", "--from", "2024-02-30"} << "no date of the form yyyy-MM-dd";
        QTest::newRow("no such ID") << QStringList{"export", "7", "--csv"} << "There is no entry 7.";
        QTest::newRow("report into no folder") << QStringList{"report", "1", "--pdf", "no/such/folder/r.pdf"}
                                               << "The report no/such/folder/r.pdf cannot be written";
        QTest::newRow("release, unknown decision")
            << QStringList{"release", "1", "--operator", "A. Meier", "--decision", "ok"}
            << "--decision \"ok\" is none of released|rejected|quarantined|recalled";
        QTest::newRow("witness, not a position") << QStringList{"verify", "--witness", "RG-7 #3"}
                                                 << "The witness \"RG-7 #3\" is no register position";
        QTest::newRow("witness file missing") << QStringList{"verify", "--witness-file", "no-such-file.txt"}
                                              << "--witness-file \"no-such-file.txt\" cannot be read";
        QTest::newRow("witness and files") << QStringList{"verify", "--witness", "RG-7 #1 0123456789abcdef", "a.txt"}
                                           << "Witnesses are checked against the register, not against files";
        QTest::newRow("release, chemical indicator failed")
            << QStringList{"release", "1", "--operator", "A. Meier", "--decision", "released", "--ci", "failed",
                           "--comment", "looked fine"}
            << "The chemical indicator failed: the load is not sterile and cannot be released.";
        QTest::newRow("release, biological indicator positive")
            << QStringList{"release", "1", "--operator", "A. Meier", "--decision", "released", "--bi", "positive"}
            << "The biological indicator is positive: the load is not sterile";
        QTest::newRow("no register") << QStringList{"--register", "typo.sqlite", "verify"}
                                     << "There is no register typo.sqlite.";
        QTest::newRow("a password in the URI") << QStringList{"--register", "postgresql://nurse:secret@host/db", "list"}
                                               << "The connection URI cannot be used: it holds a password";
    }

    // Exit status 2 with one line on standard error, nothing on standard output.
    void usageAndErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        enter({cycleAt("RG-7", 1, "2024-03-05T08:00:00")});
        const bool own = arguments.value(0) == "--register";
        const Run run = tool(arguments, !own);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith("vaporin-records: ") && run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
    }
};

int main(int argc, char *argv[])
{
    // Local days that are no UTC days, in the tool as in the test.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    STATION_GUI_TEST_RUN(TestRecordsTool);
}

#include "tst_recordstool.moc"
