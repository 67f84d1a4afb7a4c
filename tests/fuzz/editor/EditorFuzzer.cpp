// Drives the multi-line editor and the one-line field with random steps, and Qt's own controls holding the whole text
// with the same steps, and compares them after each. A fault prints its seed and the shortest sequence that shows it.

#include "tests/fuzz/editor/Player.h"
#include "tests/support/app/EventClock.h"

#include <QClipboard>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cstdio>

using namespace zavo::fuzz;

namespace {

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    // Flushed at once, so that the lines are out even if a later step aborts the process.
    std::fflush(stdout);
}

/// Delta debugging: drops ever smaller chunks of steps while the same fault still shows, each try in fresh windows.
class Shrinker
{
public:
    // Steps after the failing one can't matter and are cut off here: a fault at index 7 keeps 8
    // steps, and one at the start, index -1, keeps none. The steps are read from m_failure,
    // because the parameter has already been moved from; that needs m_failure to be declared
    // before m_steps.
    Shrinker(Player &player, const Case &subject, Failure failure, qint64 seconds)
        : m_player(player)
        , m_case(subject)
        , m_failure(std::move(failure))
        , m_steps(subject.steps.begin(), subject.steps.begin() + (m_failure.step + 1))
        , m_seconds(seconds)
    {
    }

    std::vector<Step> shrink()
    {
        m_clock.start();
        // With 40 steps the first tries leave out 1 to 20, then 21 to 40. If neither still fails,
        // chunks of 10 follow, then of 5 and smaller, until no single step can be left out.
        size_t chunks = 2;
        while (!m_steps.empty() && !isOutOfTime()) {
            const size_t size = std::max<size_t>(m_steps.size() / chunks, 1);
            bool dropped = false;
            for (size_t from = 0; from < m_steps.size() && !isOutOfTime(); from += size) {
                std::vector<Step> fewer(m_steps.begin(), m_steps.begin() + from);
                // The last chunk may be shorter than the others, so its end is held to the end of
                // the list.
                fewer.insert(fewer.end(), m_steps.begin() + std::min(from + size, m_steps.size()), m_steps.end());
                // On success stillFails has already replaced m_steps, so the position in this loop
                // no longer fits and the search starts again.
                if (stillFails(fewer)) {
                    dropped = true;
                    // One chunk fewer keeps the size about the same: 40 steps in 4 chunks become
                    // 30 in 3, still 10 each.
                    chunks = std::max<size_t>(chunks - 1, 2);
                    break;
                }
            }
            if (!dropped) {
                // Every single step has been tried and is needed.
                if (size == 1)
                    break;
                chunks = std::min(chunks * 2, m_steps.size());
            }
        }
        // Counts come last, when few steps are left to try.
        fewerRepeats();
        if (isOutOfTime())
            print(QString("(shrinking stopped after %1 seconds)").arg(m_seconds));
        // When time runs out, this is the shortest sequence found so far, and it still fails.
        return m_steps;
    }

    const Failure &failure() const { return m_failure; }

private:
    /// A key held for 40 presses may show the fault after one.
    void fewerRepeats()
    {
        for (size_t index = 0; index < m_steps.size() && !isOutOfTime(); ++index) {
            // Halves the count as long as the fault shows, so 40 goes to 20, 10, 5, 2 and 1. If 5
            // fails and 2 does not, it stays at 5 without trying 4 or 3.
            while (m_steps[index].repeat > 1 && !isOutOfTime()) {
                std::vector<Step> fewer = m_steps;
                fewer[index].repeat = m_steps[index].repeat / 2;
                // A success can also shorten m_steps, when the fault now shows at an earlier step;
                // index may then lie past the end, and the loop condition would read there.
                if (!stillFails(fewer) || index >= m_steps.size())
                    break;
            }
        }
    }

    // Looked at between tries; a sequence being played is not interrupted, so the limit can be
    // overrun by one try.
    bool isOutOfTime() const { return m_clock.elapsed() > m_seconds * 1'000; }

    // Plays the steps and, if the same fault shows, adopts them as the new shortest sequence
    // together with their failure. A different fault counts as none, or shrinking could wander off
    // to another problem.
    bool stillFails(const std::vector<Step> &steps)
    {
        const auto failure = m_player.play(m_case, steps);
        if (!failure || failure->fault != m_failure.fault)
            return false;
        m_failure = *failure;
        m_steps.assign(steps.begin(), steps.begin() + (failure->step + 1));
        return true;
    }

    // The player and the case are held by reference and must outlive the shrinker.
    Player &m_player;
    const Case &m_case;
    Failure m_failure;
    std::vector<Step> m_steps;
    qint64 m_seconds;
    QElapsedTimer m_clock;
};

struct Options
{
    qint64 seconds = 20;
    // Zero means that time, not a count, ends the run.
    qint64 steps = 0;
    quint64 seed = 0;
    qint64 shrinkSeconds = 120;
    /// The steps of one case to play, by number, each with how often it is pressed; all when empty.
    std::vector<std::pair<int, int>> only;
    Texts texts;
    Player::Options player;
};

Options parse(const QCoreApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Compares the editors with Qt's own controls under random steps.");
    parser.addHelpOption();
    parser.addPositionalArgument("seconds", "How long to run; 20 seconds unless steps are given.");
    const QCommandLineOption steps("steps", "Stop after this many steps.", "count");
    const QCommandLineOption seed("seed", "The first case's seed; each next case takes the next.", "seed");
    const QCommandLineOption shrink("shrink-seconds", "How long to shrink a failing sequence (120).", "seconds");
    const QCommandLineOption noCr("no-cr", "Leave \"\\r\" out of the texts, to look past a fault with it.");
    const QCommandLineOption selfCheck("self-check", "Play Qt's control against itself, to check the harness.");
    const QCommandLineOption trace("trace", "Print each step with the cursor and selection of both.");
    const QCommandLineOption only("only",
                                  "Play only these steps of the seed's case, as the shrinker prints them: numbers, "
                                  "each with the times it is pressed if not its own (\"3,7*2\").",
                                  "steps");
    parser.addOptions({steps, seed, shrink, noCr, selfCheck, trace, only});
    // Handles --help and unknown options by itself and ends the process for them.
    parser.process(application);

    Options options;
    options.steps = parser.value(steps).toLongLong();
    const QStringList positional = parser.positionalArguments();
    // A count of steps decides alone when the run ends, so the seconds matter only without one.
    options.seconds = !positional.isEmpty() ? positional.first().toLongLong() : options.steps > 0 ? 0 : 20;
    // A seed drawn at random is printed by main at the start, so that the run can be repeated.
    options.seed =
        parser.isSet(seed) ? parser.value(seed).toULongLong() : QRandomGenerator::system()->bounded(1'000'000);
    if (parser.isSet(shrink))
        options.shrinkSeconds = parser.value(shrink).toLongLong();
    options.texts.carriageReturns = !parser.isSet(noCr);
    options.player = {.selfCheck = parser.isSet(selfCheck), .trace = parser.isSet(trace)};
    // "3,7*2" gives the pairs (3, 0) and (7, 2), where 0 leaves the step's own count as it is.
    for (const QString &picked : parser.value(only).split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = picked.split('*');
        options.only.emplace_back(parts.first().toInt(), parts.size() > 1 ? parts.last().toInt() : 0);
    }
    return options;
}

void report(Player &player, const Case &subject, const Failure &failure, const Options &options)
{
    print(QString("FAULT in the case of seed %1: %2").arg(subject.seed).arg(subject.describe()));
    // The index counts from 0 and the printed number from 1; a negative index means that the two
    // differed before any step.
    print((failure.step < 0 ? QString("at the start: ") : QString("after step %1: ").arg(failure.step + 1))
          + failure.what);
    print("shrinking...");
    Shrinker shrinker(player, subject, failure, options.shrinkSeconds);
    const std::vector<Step> shortest = shrinker.shrink();
    QStringList picked;
    for (const Step &step : shortest)
        picked << QString::number(step.number) + (step.repeat > 1 ? QString("*%1").arg(step.repeat) : QString());
    // The numbers of the steps mean something only for the same case, so the command repeats what
    // the generator is given: the seed, the length and whether the texts may hold "\r".
    const QString replay = QString("fuzz_editor --seed %1 --steps %2%3 --only %4 --trace")
                               .arg(subject.seed)
                               .arg(subject.steps.size())
                               .arg(options.texts.carriageReturns ? "" : " --no-cr", picked.join(','));
    print(QString("The shortest sequence that still fails, from the start of the case (%1 replays it):").arg(replay));
    if (shortest.empty())
        print("  (none: the text as it is given)");
    for (const Step &step : shortest)
        print(QString("  %1: ").arg(step.number, 3) + step.describe());
    // The failure of the shortened sequence, whose wording can differ from the one printed first.
    print("then: " + shrinker.failure().what);
}

} // namespace

int main(int argc, char **argv)
{
    // A platform chosen from outside is respected; otherwise no display is needed. These variables
    // are read as the application and its windows start, so they are set before it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Keeps the run independent of the language settings of the machine.
    QLocale::setDefault(QLocale("en_US"));
    const zavo::test::TimedApplication application(argc, argv);
    const Options options = parse(application);

    const bool hasSelection = QGuiApplication::clipboard()->supportsSelection();
    print(QString("fuzz_editor: seed %1 on %2, %3 the X selection")
              .arg(options.seed)
              .arg(QGuiApplication::platformName(), hasSelection ? "with" : "without"));
    QQmlEngine engine;
    engine.addImportPath("qrc:/");
    Player player(engine, options.player);
    if (!options.only.empty()) {
        // A normal case has up to 150 steps, so at least that many are made here for the picked
        // numbers to refer to.
        const Case subject = Generator(options.seed, options.texts).make(int(std::max<qint64>(options.steps, 150)));
        std::vector<Step> steps;
        for (const auto &[number, repeat] : options.only) {
            // Numbers count from 1, as report prints them, hence the - 1 below.
            if (number < 1 || number > int(subject.steps.size()))
                qFatal("The case has no step %d.", number);
            steps.push_back(subject.steps[size_t(number - 1)]);
            if (repeat > 0)
                steps.back().repeat = repeat;
        }
        const auto failure = player.play(subject, steps);
        print(failure ? "then: " + failure->what : QString("no fault"));
        // Replay and normal run share their exit codes: 1 for a fault, 0 for none.
        return failure ? 1 : 0;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 played = 0;
    int cases = 0;
    // Each case has a seed of its own, so a fault in a late case can be replayed without those
    // before it.
    for (quint64 seed = options.seed;; ++seed) {
        // Checked between cases, so a timed run finishes the case it is in.
        const bool isDone = options.steps > 0 ? played >= options.steps : clock.elapsed() >= options.seconds * 1'000;
        if (isDone)
            break;
        // The last case is shortened to meet the count: --steps 400 plays 150, 150 and 100.
        const qint64 steps = options.steps > 0 ? std::min<qint64>(options.steps - played, 150) : 150;
        const Case subject = Generator(seed, options.texts).make(int(steps));
        if (const auto failure = player.play(subject, subject.steps)) {
            report(player, subject, *failure, options);
            return 1;
        }
        played += steps;
        ++cases;
    }
    print(QString("fuzz_editor: %1 steps in %2 cases, %3 seconds, no fault")
              .arg(played)
              .arg(cases)
              .arg(clock.elapsed() / 1'000));
    return 0;
}
