// The modal driver of the GUI tests: a step for each modal in turn, also nested ones, and no
// hang when a modal is left open, never comes, or comes unexpected.
#include "modal_driver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace zarkelon::testing {
namespace {

// A dialog whose button opens a second modal dialog.
int OpenNested() {
    QDialog outer;
    outer.setObjectName(QStringLiteral("outer"));
    auto* button = new QPushButton(&outer);
    QObject::connect(button, &QPushButton::clicked, &outer, [&outer] {
        QDialog inner(&outer);
        inner.setObjectName(QStringLiteral("inner"));
        inner.exec();
        outer.accept();
    });
    return outer.exec();
}

TEST(ModalDriverTest, EachModalGetsItsStepAlsoNested) {
    std::vector<QString> seen;
    int result = -1;
    EXPECT_TRUE(
        DriveModals([&] { result = OpenNested(); }, {[&](QWidget* d) {
                                                         seen.push_back(d->objectName());
                                                         d->findChild<QPushButton*>()->click();
                                                     },
                                                     [&](QWidget* d) {
                                                         seen.push_back(d->objectName());
                                                         qobject_cast<QDialog*>(d)->accept();
                                                     }}));
    EXPECT_EQ(seen, (std::vector<QString>{"outer", "inner"}));
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST(ModalDriverTest, FaultsOfTheTestAreFailuresNotHangs) {
    // A step that forgets to close its modal: the driver closes it.
    EXPECT_NONFATAL_FAILURE(DriveModal([] { QDialog().exec(); }, [](QWidget*) {}),
                            "left its modal dialog open");
    // A modal the test did not expect.
    EXPECT_NONFATAL_FAILURE(DriveModals([] { QDialog().exec(); }, {}), "did not expect");
    // A modal that never comes.
    EXPECT_NONFATAL_FAILURE(
        DriveModal([] { QTest::qWait(200); }, [](QWidget*) {}, std::chrono::milliseconds(50)),
        "did not come up");
}

}  // namespace
}  // namespace zarkelon::testing
