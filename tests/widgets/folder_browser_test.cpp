// The web browser the guide's page goes to: the user's $BROWSER, else the system's default,
// started directly with the page's URL; stand-in browsers record what they were given.
#include "widgets/folder_browser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <optional>

#include "scratch_folder.h"

namespace zarkelon {
namespace {

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                               : std::nullopt) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

class WebBrowserTest : public ::testing::Test {
protected:
    // A browser that writes its arguments, one a line, beside itself into "<name>.args".
    QString StandInBrowser(const char* name) {
        const QString program = Path(name);
        QFile script(program);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program;
    }

    // The arguments the stand-in `name` was started with, once it has written them.
    QStringList ArgumentsOf(const char* name) {
        QFile args(Path(name) + QStringLiteral(".args"));
        if (!QTest::qWaitFor([&] { return args.exists() && args.size() > 0; }, 5000)) return {};
        args.open(QIODevice::ReadOnly);
        return QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString Path(const char* name) const { return QString::fromStdString(folder.File(name)); }

    testing::ScratchFolder folder{"zarkelon-browser"};
    const QString page = Path("Help dir") + QStringLiteral("/index.html");
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(page).toEncoded());
    // The system's browsers are out of reach: only the stand-ins of this folder are found.
    ScopedEnvironment path{"PATH", QFile::encodeName(Path(""))};
};

TEST_F(WebBrowserTest, TheUsersBrowserFirstTheMissingOnesSkipped) {
    StandInBrowser("x-www-browser");
    const QString chosen = StandInBrowser("chosen");
    ScopedEnvironment browser("BROWSER", QFile::encodeName("not-installed:" + chosen));
    ASSERT_TRUE(OpenPageInWebBrowser(page));
    EXPECT_EQ(ArgumentsOf("chosen"), QStringList{url});
    EXPECT_FALSE(QFile::exists(Path("x-www-browser.args")));
}

TEST_F(WebBrowserTest, ThePagesUrlWhereTheUsersCommandPutsIt) {
    const QString chosen = StandInBrowser("chosen");
    ScopedEnvironment browser("BROWSER", QFile::encodeName(chosen + " --new-window %s --fresh"));
    ASSERT_TRUE(OpenPageInWebBrowser(page));
    EXPECT_EQ(ArgumentsOf("chosen"),
              (QStringList{QStringLiteral("--new-window"), url, QStringLiteral("--fresh")}));
}

TEST_F(WebBrowserTest, TheSystemsDefaultBrowserWhenTheUserNamesNone) {
    StandInBrowser("x-www-browser");
    ScopedEnvironment browser("BROWSER", "");
    ASSERT_TRUE(OpenPageInWebBrowser(page));
    EXPECT_EQ(ArgumentsOf("x-www-browser"), QStringList{url});
}

TEST_F(WebBrowserTest, NoBrowserInstalledIsAFailure) {
    ScopedEnvironment browser("BROWSER", "not-installed");
    EXPECT_FALSE(OpenPageInWebBrowser(page));
}

}  // namespace
}  // namespace zarkelon
