// The three help notes and the look they share.
#include "dialogs/help_notes.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "widgets/dialog_units.h"

namespace zarkelon {
namespace {

const QColor kNoteGround(255, 255, 180);

const NoteTemplate kInterfaceNote{
    "",
    224,
    128,
    {{7, 7, 210, 42,
      "Группа радио-кнопок \"Показать пирамиду продавливания\" управляет выводом изображения "
      "пирамиды в главном окне с указанием направления нагрузок, приложенных к колонне со "
      "стороны плиты."},
     {7, 43, 210, 25,
      "- Слева в главном окне показана пирамида для перекрытия; справа показана пирамида для "
      "фунд. плиты"},
     {7, 62, 210, 43,
      "В окне редактирования \"Название работы\" может быть указан заголовок для "
      "представленных результатов текущей работы. \nРежим \"Подробный вывод\" задает вывод "
      "промежуточных данных текущего расчета."}},
    95,
    107,
    33,
    14,
    false};

const NoteTemplate kListNote{
    "",
    183,
    140,
    {{7, 7, 169, 24,
      "Группа управляющих элементов \"Добавить в список\" добавляет текущую работу в список и "
      "показывает общее число работ в списке. "},
     {7, 33, 169, 50,
      "Группа \"Показать список\" позволяет перемещаться по списку так, что после выбора в "
      "главном окне задания из списка вы можете закрыть диалоговое окно кнопкой \"Спрятать\", "
      "исправить исходные данные и пересчитать задание. "},
     {7, 83, 169, 32,
      "Кнопка \"Очистить список\" уничтожает список и закрывает окно. Список хранится в RAM, но "
      "вы можете сохранить его в файл а затем прочитать посредством пунктов меню \"Файл\"."}},
    78,
    119,
    31,
    14,
    true};

const NoteTemplate kFileNote{
    "Помощь в файловых операциях",
    187,
    116,
    {{7, 7, 173, 34,
      "Пункты \"Открыть\", \"Сохранить\" и \"Сохранить как\" используются для сохранения и "
      "чтения списка работ. Расширение файла \"zrk\" по умолчанию, но можно использовать "
      "другое расширение."},
     {7, 42, 173, 18,
      "Сохранение и чтение выполняются для списка, Работа вне списка не сохраняется. "},
     {7, 60, 173, 26,
      "Если операции чтения-сохранения требуется выполнить дважды подряд, нажмите кнопку "
      "\"Новый\" между операциями."}},
    77,
    95,
    31,
    14,
    true};

}  // namespace

HelpNote::HelpNote(const NoteTemplate& note, QWidget* parent) : QDialog(parent) {
    const DialogUnits units = SetUpTemplate(*this, NoteFont(), note.width, note.height);
    setWindowTitle(QString::fromUtf8(note.title));
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kNoteGround);
    setPalette(ground);
    setAutoFillBackground(true);
    for (const NoteText& text : note.texts) {
        auto* label = new QLabel(QString::fromUtf8(text.text), this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(false);  // the texts sit on the note's ground
        PlaceControl(*label, units, text.x, text.y, text.width, text.height);
    }
    // A sunken client edge is a two-pixel sunken frame inside the button's rectangle.
    QWidget* okHolder = this;
    QRect okRect = units.Rect(note.okX, note.okY, note.okWidth, note.okHeight);
    if (note.sunkenOk) {
        auto* edge = new QFrame(this);
        edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        edge->setLineWidth(2);
        edge->setGeometry(okRect);
        okHolder = edge;
        okRect = QRect(QPoint(0, 0), okRect.size()).adjusted(2, 2, -2, -2);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), okHolder);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    ok->setGeometry(okRect);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void HelpNote::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const int screenWidth = screen->geometry().width();
    const int windowWidth = frameGeometry().width();
    move(screen->geometry().x() + (screenWidth - windowWidth) / 2, screen->geometry().y());
}

CHelpApplIntrf::CHelpApplIntrf(QWidget* parent) : HelpNote(kInterfaceNote, parent) {}

CHelpList::CHelpList(QWidget* parent) : HelpNote(kListNote, parent) {}

CHelpFile::CHelpFile(QWidget* parent) : HelpNote(kFileNote, parent) {}

}  // namespace zarkelon
