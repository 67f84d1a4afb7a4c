/*
 * Runs the application in a window against a sandbox reached through a proxy. The platform is put
 * together once, from fakes and in-memory stores, and start() builds each App over it, so what one
 * run stored is there for the next. Tests act on the window and then let settle() run the event
 * loop before they read the result.
 */
#include "tests/support/app/AppTest.h"

#include "service/Resources/Lang.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace zavo::test {

AppTest::AppTest(const sandbox::Options &options)
    : sandbox(options)
    , service(sandbox.address())
    , platform{
          .properties = properties,
          .preferences = preferences,
          .credentials = credentials,
          .specific = pushService,
          .launcher = launcher,
          .dataFolder = folder.filePath("data"),
          .documentsFolder = folder.filePath("documents"),
          .server = service.address(),
          .webSite = QUrl("https://www.example.invalid"),
      }
{
    QDir().mkdir(platform.dataFolder);
    QDir().mkdir(platform.documentsFolder);
}

AppTest::~AppTest()
{
    // Ends the application before the culture is put back, so it does not see the change while it
    // runs.
    app.reset();
    Lang::setUiCulture("en-US");
}

void AppTest::start()
{
    // reset() empties the pointer before it deletes the App, so a frame drawn meanwhile makes
    // checkListModels() return early.
    app.reset();
    closed = false;
    app = std::make_unique<App>(platform, requestTimeout);
    QObject::connect(&app->shell(), &Shell::closed, [this] { closed = true; });
    // This signal comes on the GUI thread with each frame, so views that appear later are found
    // too.
    QObject::connect(&window(), &QQuickWindow::afterAnimating, [this] { checkListModels(); });
    window().show();
    window().requestActivate();
    if (!QTest::qWaitForWindowActive(&window(), 30'000))
        throw std::runtime_error("The window never became active.");
}

void AppTest::signIn(const QString &user, const QString &password)
{
    properties.setValue(PropertyKey::wasCarouselSeen, 10);
    properties.setValue(PropertyKey::isUserSignedIn, false);
    start();
    fill("Entry_Username", user);
    fill("Entry_Password", password);
    click("Btn_Signin");
    settle();
}

void AppTest::settle()
{
    // What the window has queued for itself, as a key or a scroll does.
    QCoreApplication::processEvents();
    // A handler that awaits the user's answer still counts as running, so waiting for zero alone
    // would time out.
    if (!eventually([this] { return app->shell().handlers().running() == 0 || hasPopup(); }))
        throw std::runtime_error("A handler never ended.");
    render();
}

void AppTest::closeWindow()
{
    window().close();
    QCoreApplication::sendPostedEvents(&app->shell(), QEvent::MetaCall);
}

QStringList AppTest::alert()
{
    return textsIn("alert");
}

void AppTest::answer(const QString &button)
{
    const auto isButton = [&button](const QQuickItem *item) {
        // The focus check leaves out plain labels that show the same words as the button.
        return item->property("text") == button && item->activeFocusOnTab();
    };
    const auto buttons = findAll(isButton, item("alert"));
    if (buttons.isEmpty())
        throw std::runtime_error(("No button " + button + " in: " + alert().join(" | ")).toStdString());
    click(buttons.first());
}

QStringList AppTest::dismissAlert()
{
    QStringList texts = alert();
    click("alertCancel");
    return texts;
}

/// Puts the model of every view on screen under a tester, which reports as warnings.
void AppTest::checkListModels()
{
    // An application that is ending still draws while its handlers run out.
    if (!app)
        return;
    QList<QQuickItem *> items{window().contentItem()};
    while (!items.isEmpty()) {
        const QQuickItem *item = items.takeLast();
        items.append(item->childItems());
        if (!item->inherits("QQuickFlickable") && !item->inherits("QQuickRepeater"))
            continue;
        // A plain Flickable has no model and a Repeater may hold just a number; both give null
        // here and are passed over.
        auto *model = qobject_cast<QAbstractItemModel *>(item->property("model").value<QObject *>());
        // The tester becomes the model's child, so later frames find it and add no second one, and
        // it is deleted with the model.
        if (model && !model->findChild<QAbstractItemModelTester *>())
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning, model);
    }
}

} // namespace zavo::test
