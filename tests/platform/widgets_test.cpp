#include "platform/widgets/drawncanvas.h"
#include "platform/widgets/qtmessagebox.h"
#include "platform/widgets/sessionbus.h"
#include "platform/widgets/toolkitstart.h"
#include "platform/widgets/units.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <functional>
#include <optional>

namespace {

// Runs inspect on the message box once it is open, then presses key on it.
void whenBoxOpens(const std::function<void(QMessageBox *)> &inspect, Qt::Key key)
{
    QTimer::singleShot(0, [inspect, key] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Should the key not close it, the test fails instead of hanging.
        QTimer::singleShot(5000, box, [box] {
            ADD_FAILURE() << "the box stayed open";
            box->done(0);
        });
        inspect(box);
        QTest::keyClick(box, key);
    });
}

// Opens a box and lets the event loop run until it is answered: its answer,
// or none after five seconds.
std::optional<MessageBoxResult> answerOf(QtMessageBox &boxes, const QString &prompt,
                                         MessageBoxFlags flags, const QString &title)
{
    std::optional<MessageBoxResult> answer;
    boxes.open(prompt, flags, title, [&answer](MessageBoxResult given) { answer = given; });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 5000);
    return answer;
}

QStringList buttonTexts(QMessageBox *box)
{
    QStringList texts;
    for (QAbstractButton *b : box->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

// Sets an environment variable (or unsets it, given none) for one test and
// puts back what it was.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, std::optional<QByteArray> value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_before = qgetenv(name);
        set(value);
    }
    ~ScopedVariable() { set(m_before); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    void set(const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }
    const char *m_name;
    std::optional<QByteArray> m_before;
};

std::optional<QByteArray> variable(const char *name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                           : std::nullopt;
}

#ifdef Q_OS_UNIX
// Every file and folder below path.
QStringList everythingIn(const QString &path)
{
    QStringList found;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// A listening socket at path, as a running bus has one; closed with it.
class ListeningSocket
{
public:
    explicit ListeningSocket(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(),
                    std::min(sizeof(address.sun_path) - 1, static_cast<std::size_t>(name.size())));
        m_listening = m_fd >= 0
            && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
            && ::listen(m_fd, 1) == 0;
    }
    ~ListeningSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ListeningSocket(const ListeningSocket &) = delete;
    ListeningSocket &operator=(const ListeningSocket &) = delete;
    bool listening() const { return m_listening; }

private:
    int m_fd;
    bool m_listening = false;
};
#endif

} // namespace

TEST(QtMessageBox, PromptBreaksAtCarriageReturnsWithoutATrailingEmptyLine)
{
    EXPECT_EQ(QtMessageBox::displayText(QStringLiteral("Datei fehlt.\rVerwende Standardwörter!\r")),
              QStringLiteral("Datei fehlt.\nVerwende Standardwörter!"));
    EXPECT_EQ(QtMessageBox::displayText(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}

TEST(QtMessageBox, OkBoxHasOneGermanButtonAndNoIcon)
{
    QtMessageBox boxes([] { return nullptr; });
    whenBoxOpens(
        [](QMessageBox *box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Ladefehler"));
            EXPECT_EQ(box->text(), QStringLiteral("Zeile 1\nZeile 2"));
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(buttonTexts(box), QStringList{QStringLiteral("OK")});
        },
        Qt::Key_Return);
    EXPECT_EQ(answerOf(boxes, QStringLiteral("Zeile 1\rZeile 2\r"), MessageBoxFlags::fromInt(0),
                       QStringLiteral("Ladefehler")),
              MessageBoxResult::Ok);
}

TEST(QtMessageBox, QuitQuestionOffersJaAndNeinWithNeinPreselected)
{
    QtMessageBox boxes([] { return nullptr; });
    const struct
    {
        Qt::Key key;
        MessageBoxResult result;
    } cases[] = {
        {Qt::Key_Return, MessageBoxResult::No},
        {Qt::Key_Escape, MessageBoxResult::No},
    };
    for (const auto &c : cases) {
        whenBoxOpens(
            [](QMessageBox *box) {
                EXPECT_EQ(box->icon(), QMessageBox::Question);
                EXPECT_EQ(buttonTexts(box),
                          (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
                ASSERT_NE(box->defaultButton(), nullptr);
                EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("&Nein"));
            },
            c.key);
        EXPECT_EQ(answerOf(boxes, QStringLiteral("Beenden?\r"), MessageBoxFlags::fromInt(292),
                           QStringLiteral("Programmende")),
                  c.result);
    }
    // Ja is the first button.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QStringLiteral("&Ja"))
                b->click();
    });
    EXPECT_EQ(answerOf(boxes, QStringLiteral("Beenden?\r"), MessageBoxFlags::fromInt(292),
                       QStringLiteral("Programmende")),
              MessageBoxResult::Yes);
}

TEST(QtMessageBox, TheBoxIsSetInTheFaceItIsGivenWhateverTheSystemsDefault)
{
    // A minimal system whose default face resolves to a typewriter face.
    const QFont systemDefault = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Liberation Mono")));
    QFont given(QStringLiteral("Liberation Sans"));
    given.setPointSizeF(9);
    QtMessageBox boxes([] { return nullptr; }, given);
    for (const int flags : {0, 292}) {
        whenBoxOpens(
            [flags](QMessageBox *box) {
                QStringList faces;
                for (QWidget *part : box->findChildren<QWidget *>()) {
                    if (qobject_cast<QLabel *>(part) || qobject_cast<QAbstractButton *>(part))
                        faces << QFontInfo(part->font()).family();
                }
                EXPECT_FALSE(faces.isEmpty());
                EXPECT_EQ(faces.filter(QStringLiteral("Liberation Sans")).size(), faces.size())
                    << qPrintable(faces.join(u','));
                EXPECT_EQ(buttonTexts(box),
                          flags ? (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")})
                                : QStringList{QStringLiteral("OK")});
            },
            Qt::Key_Escape);
        answerOf(boxes, QStringLiteral("Datei 'ZARMEK.TXT' fehlt.\r"),
                 MessageBoxFlags::fromInt(flags), QStringLiteral("Ladefehler"));
    }
    QApplication::setFont(systemDefault);
}

TEST(Units, TwipsAndColoursConvertInOnePlace)
{
    EXPECT_EQ(twipsToPixels(7005), 467);
    EXPECT_EQ(twipsToPixels(5490), 366);
    EXPECT_EQ(twipsToPixels(-150), -10);
    EXPECT_EQ(toPixels(TwipsRect{960, 4320, 5895, 750}), QRect(64, 288, 393, 50));
    EXPECT_EQ(toColour(0x00FFFFC0), QColor(192, 255, 255));
    EXPECT_EQ(toColour(0x000040C0), QColor(192, 64, 0));
    EXPECT_EQ(toColour(0x00800000), QColor(0, 0, 128));
    EXPECT_EQ(toColour(kWindowTextColour), QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(pointsToPixels(8.25), 11);
    EXPECT_EQ(pointsToPixels(18), 24);
}

TEST(DrawnCanvas, PaintsInOrderCentresCirclesAndHidesWhatIsHidden)
{
    DrawnCanvas canvas;
    canvas.resize(100, 60);
    DrawnCanvas::Shape back;
    back.box = QRect(0, 0, 100, 60);
    back.interior = Qt::white;
    canvas.add(back);
    DrawnCanvas::Shape circle;
    circle.kind = DrawnCanvas::Shape::Kind::Circle;
    circle.box = QRect(10, 10, 60, 20); // a circle of diameter 20 in the middle
    circle.interior = Qt::red;
    const int circleId = canvas.add(circle);
    DrawnCanvas::Line line;
    line.from = QPointF(0, 50);
    line.to = QPointF(100, 50);
    line.colour = Qt::blue;
    line.width = 4;
    const int lineId = canvas.add(line);

    QImage image = canvas.grab().toImage();
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(15, 20), QColor(Qt::white)); // box, but outside the circle
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));

    canvas.setElementVisible(lineId, false);
    canvas.setElementVisible(circleId, false);
    image = canvas.grab().toImage();
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white));
}

TEST(DrawnCanvas, OnlyAClickableElementOnTopReportsAClick)
{
    DrawnCanvas canvas;
    canvas.resize(100, 100);
    DrawnCanvas::Label button;
    button.box = QRect(0, 0, 50, 50);
    const int buttonId = canvas.add(button);
    canvas.setClickable(buttonId, true);
    DrawnCanvas::Label cover;
    cover.box = QRect(25, 25, 50, 50);
    canvas.add(cover);

    std::vector<int> clicks;
    QObject::connect(&canvas, &DrawnCanvas::elementClicked, [&](int id) { clicks.push_back(id); });
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(30, 30)); // the cover lies over it
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(90, 90));
    EXPECT_EQ(clicks, std::vector<int>{buttonId});
}

// The window system, the runtime folder and the session bus are matters of
// Unix desktops.
#ifdef Q_OS_UNIX
TEST(ToolkitStart, X11WhereADisplayIsNamedUnlessThePlayerChoseAWindowSystem)
{
    const struct
    {
        std::optional<QByteArray> display, waylandDisplay, platform;
        std::optional<QByteArray> chosen;
    } cases[] = {
        // A Wayland desktop with its X server, as GNOME's: X11.
        {":0", "wayland-0", std::nullopt, "xcb"},
        {":0", "wayland-0", "", "xcb"},
        {":1", std::nullopt, std::nullopt, "xcb"},
        // The player's own choice stands.
        {":0", "wayland-0", "wayland", "wayland"},
        {":0", std::nullopt, "offscreen", "offscreen"},
        // A Wayland desktop without an X server: the toolkit chooses.
        {std::nullopt, "wayland-0", std::nullopt, std::nullopt},
        {"", "wayland-0", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const ScopedVariable display("DISPLAY", c.display);
        const ScopedVariable wayland("WAYLAND_DISPLAY", c.waylandDisplay);
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platform);
        ToolkitStart::chooseWindowSystem();
        EXPECT_EQ(variable("QT_QPA_PLATFORM"), c.chosen)
            << "DISPLAY " << c.display.value_or("(unset)").constData() << ", QT_QPA_PLATFORM "
            << c.platform.value_or("(unset)").constData();
    }
}

TEST(ToolkitStart, WithoutARuntimeFolderTheToolkitMakesNoneAndSaysNothing)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedVariable tmpdir("TMPDIR", QFile::encodeName(temporary.path()));
    const ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    static QStringList said;
    said.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { said << message; });
    QString runtimeFolder = QStringLiteral("(not asked)");
    {
        ToolkitStart start;
        // What the toolkit asks as it starts.
        runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        qWarning("another message");
        start.toolkitStarted();
        EXPECT_EQ(variable("TMPDIR"), QFile::encodeName(temporary.path()))
            << "the temporary folder is put back once the toolkit has started";
    }
    qInstallMessageHandler(before);

    EXPECT_TRUE(runtimeFolder.isEmpty()) << qPrintable(runtimeFolder);
    EXPECT_EQ(everythingIn(temporary.path()), QStringList());
    EXPECT_EQ(said, QStringList{QStringLiteral("another message")})
        << "only the words about the runtime folder are dropped";
    EXPECT_EQ(variable("XDG_RUNTIME_DIR"), std::nullopt);
}

TEST(ToolkitStart, ARuntimeFolderOfTheSessionIsLeftAsItIs)
{
    QTemporaryDir runtimeFolder;
    ASSERT_TRUE(runtimeFolder.isValid());
    ASSERT_TRUE(QFile::setPermissions(runtimeFolder.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    const ScopedVariable tmpdir("TMPDIR", "/var/tmp");
    const ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    ToolkitStart start;
    EXPECT_EQ(variable("TMPDIR"), QByteArray("/var/tmp"));
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
              runtimeFolder.path());
}
#else
// On Windows the toolkit has its own window system, whatever display Wine
// names, drawing text with FreeType unless the player chose otherwise, and
// the temporary folder stays as it is.
TEST(ToolkitStart, OnWindowsTheToolkitsOwnWindowSystemDrawsWithFreeTypeAndTheTemporaryFolderIsKept)
{
    const struct
    {
        std::optional<QByteArray> platform, chosen;
    } cases[] = {
        {std::nullopt, "windows:fontengine=freetype"},
        {"", "windows:fontengine=freetype"},
        {"windows", "windows"},
        {"offscreen", "offscreen"},
    };
    for (const auto &c : cases) {
        const ScopedVariable display("DISPLAY", ":0");
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platform);
        const ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
        const ScopedVariable tmpdir("TMPDIR", std::nullopt);
        ToolkitStart start;
        EXPECT_EQ(variable("QT_QPA_PLATFORM"), c.chosen)
            << "QT_QPA_PLATFORM " << c.platform.value_or("(unset)").constData();
        EXPECT_EQ(variable("TMPDIR"), std::nullopt);
    }
}
#endif

TEST(ToolkitStart, TheIdentityIsTheDesktopEntrysName)
{
    const ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    ToolkitStart start;
    start.toolkitStarted();
    // The installed entry is org.example.Riviridovov.desktop; its
    // StartupWMClass is the windows' class, the application's name.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Riviridovov"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Riviridovov"));
}

#ifdef Q_OS_UNIX
TEST(SessionBus, TheUserBusOfTheLoginIsUsedWhereNoneIsNamedElseNoneIsStarted)
{
    QTemporaryDir runtimeFolder;
    ASSERT_TRUE(runtimeFolder.isValid());
    const QString busPath = runtimeFolder.filePath(QStringLiteral("bus"));
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    const auto addressAfterwards = [](std::optional<QByteArray> named) {
        const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", std::move(named));
        SessionBus::useOnlyARunningBus();
        return variable("DBUS_SESSION_BUS_ADDRESS");
    };

    // No bus of the login: none to connect to, so D-Bus starts none.
    EXPECT_EQ(addressAfterwards(std::nullopt), QByteArray("disabled:"));
    // A file that is no socket is no bus.
    {
        QFile notABus(busPath);
        ASSERT_TRUE(notABus.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(addressAfterwards(std::nullopt), QByteArray("disabled:"));
    ASSERT_TRUE(QFile::remove(busPath));
    // The login's bus runs: D-Bus finds it there by itself.
    {
        const ListeningSocket socket(busPath);
        ASSERT_TRUE(socket.listening());
        EXPECT_EQ(addressAfterwards(std::nullopt), std::nullopt);
    }
    // A bus named by the session is left as it is, socket or not.
    EXPECT_EQ(addressAfterwards("unix:path=/run/user/1000/bus"),
              QByteArray("unix:path=/run/user/1000/bus"));
    {
        const ScopedVariable noRuntime("XDG_RUNTIME_DIR", std::nullopt);
        EXPECT_EQ(addressAfterwards(std::nullopt), QByteArray("disabled:"));
    }
}
#endif
