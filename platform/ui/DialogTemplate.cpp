#include "platform/ui/DialogTemplate.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WindowRules.h"
#include "resources/AfxRes.h"
#include "resources/Resources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QValidator>

#include <charconv>
#include <cstring>

namespace {

int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

// An edit field that does not scroll sideways takes no more text than it can show.
class CFitWidthValidator : public QValidator {
public:
    explicit CFitWidthValidator(QLineEdit* edit) : QValidator(edit), m_pEdit(edit) {}
    State validate(QString& input, int&) const override
    {
        QStyleOptionFrame option;
        option.initFrom(m_pEdit);
        option.lineWidth = m_pEdit->hasFrame() ? m_pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect contents = m_pEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_pEdit);
        const QMargins margins = m_pEdit->textMargins();
        // The edit keeps two pixels on either side and one for the caret.
        const int room = contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
        return m_pEdit->fontMetrics().horizontalAdvance(input) <= room ? Acceptable : Invalid;
    }

private:
    QLineEdit* m_pEdit;
};

// A push button that centres its label on the whole button: a narrow template button
// keeps its text readable when the fallback font is wider than the template's. With the
// focus it shows a dotted frame inside its edge; the style's own sign of the focus looks
// the same as the default button's outline.
class CTemplateButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString label = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QColor text = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        painter.setPen(text);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, label);
        if (option.state & QStyle::State_HasFocus) {
            constexpr int kInset = 3;
            painter.setPen(QPen(text, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(kInset, kInset, -kInset - 1, -kInset - 1));
        }
    }
};

// Shift+F10 asks a text box for its edit menu, as the menu key and a right click do.
// In a combo box the keys reach the box, which holds the focus for its edit field, and
// hands them to the field without its filters: the box is watched too.
class CEditMenuKey : public QObject {
public:
    explicit CEditMenuKey(QLineEdit* edit) : QObject(edit), m_pEdit(edit) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        const QPoint at = m_pEdit->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, m_pEdit->mapToGlobal(at));
        QCoreApplication::sendEvent(m_pEdit, &request);
        return true;
    }

private:
    QLineEdit* m_pEdit;
};

// The wheel turns a closed combo box only while it has the focus; otherwise it goes on
// to the window below the pointer, as it does over any other control.
class CFocusedWheel : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

unsigned IconIdFromText(const char* text)
{
    unsigned id = 0;
    std::from_chars(text, text + std::strlen(text), id);
    return id;
}

std::unique_ptr<CWnd> CreateStatic(const DialogItemResource& item, QWidget* parent, CWnd* owner)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if ((item.style & SS_TYPEMASK) == SS_ICON) {
        if (const char* const* xpm = FindIconResource(IconIdFromText(item.text)))
            label->setPixmap(QPixmap(xpm));
    } else {
        label->setText(ToQString(AfxTranslate(item.text)));
        label->setWordWrap((item.style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP);
    }
    auto wnd = std::make_unique<CStatic>();
    wnd->Create(label, item.id, owner);
    return wnd;
}

std::unique_ptr<CWnd> CreateButton(const DialogItemResource& item, QWidget* parent, CWnd* owner)
{
    const unsigned long type = item.style & BS_TYPEMASK;
    const bool radio = type == BS_AUTORADIOBUTTON;
    const bool check = type == BS_AUTOCHECKBOX;
    QAbstractButton* button = nullptr;
    if (radio && !(item.style & BS_PUSHLIKE)) {
        button = new QRadioButton(ToQString(AfxTranslate(item.text)), parent);
    } else if (check) {
        button = new QCheckBox(ToQString(AfxTranslate(item.text)), parent);
    } else {
        auto* push = new CTemplateButton(ToQString(AfxTranslate(item.text)), parent);
        push->setAutoDefault(false);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        button = push;
    }
    button->setCheckable(radio || check);
    auto wnd = std::make_unique<CButton>();
    wnd->Create(button, item.id, owner, radio || check);
    return wnd;
}

std::unique_ptr<CWnd> CreateCombo(const DialogItemResource& item, QWidget* parent, CWnd* owner)
{
    auto* combo = new QComboBox(parent);
    // Drop the list below the box, as a list of at most the template's height.
    combo->setStyleSheet("QComboBox { combobox-popup: 0; }");
    const bool editable = (item.style & CBS_TYPEMASK) == CBS_DROPDOWN;
    combo->setEditable(editable);
    combo->installEventFilter(new CFocusedWheel(combo));
    if (editable) {
        auto* menuKey = new CEditMenuKey(combo->lineEdit());
        combo->lineEdit()->installEventFilter(menuKey);
        combo->installEventFilter(menuKey);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        if (!(item.style & CBS_AUTOHSCROLL))
            combo->lineEdit()->setValidator(new CFitWidthValidator(combo->lineEdit()));
    }
    for (const char* text : item.initItems)
        combo->addItem(ToQString(AfxTranslate(text)));
    combo->setCurrentIndex(-1);
    auto wnd = std::make_unique<CComboBox>();
    wnd->Create(combo, item.id, owner);
    return wnd;
}

std::unique_ptr<CWnd> CreateEdit(const DialogItemResource& item, QWidget* parent, CWnd* owner)
{
    auto* edit = new QLineEdit(ToQString(item.text), parent);
    edit->setFrame((item.style & WS_BORDER) != 0);
    edit->installEventFilter(new CEditMenuKey(edit));
    if (!(item.style & ES_AUTOHSCROLL))
        edit->setValidator(new CFitWidthValidator(edit));
    auto wnd = std::make_unique<CEdit>();
    wnd->Create(edit, item.id, owner);
    return wnd;
}

// An input's name for screen readers, in the interface language: its short name from the
// string table (a command's tooltip field), else the text of the label just before it.
void NameForScreenReaders(QWidget* widget, unsigned id, CWnd* previous)
{
    QString name = ToQString(AfxExtractSubString(AfxLoadString(id), 1));
    auto* label = previous != nullptr ? qobject_cast<QLabel*>(previous->GetWidget()) : nullptr;
    if (label != nullptr)
        label->setBuddy(widget);
    if (name.isEmpty() && label != nullptr)
        name = label->text();
    widget->setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->lineEdit() != nullptr)
        combo->lineEdit()->setAccessibleName(name);
}

// The width `widget` needs to show its text whole; 0 for a control that has none or wraps it.
int NeededWidth(QWidget* widget, const QRect& place)
{
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const bool oneLine = place.height() < 2 * metrics.height();
        return label->pixmap().isNull() && oneLine ? metrics.horizontalAdvance(label->text()) + 1 : 0;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->isEditable() ? 0 : combo->sizeHint().width();
    if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr)
        return widget->sizeHint().width();
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // The frame and margins the style keeps round a push button's label.
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(0, 0, 100, 30);
        const int frame = 100 - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        return metrics.horizontalAdvance(QString(button->text()).remove('&')) + frame + 2;
    }
    return 0;
}

// In a translation the texts are not those the template was drawn for: each control grows
// to its text and moves the rest of its row on. Returns how much wider the controls reach.
int FitTranslatedTexts(const std::vector<std::unique_ptr<CWnd>>& controls, const std::vector<QRect>& places,
                       const std::vector<int>& needed)
{
    std::vector<CWindowArea> areas;
    int right = 0;
    for (const QRect& place : places) {
        areas.push_back({place.x(), place.y(), place.width(), place.height()});
        right = std::max(right, place.right());
    }
    const std::vector<CWindowArea> fitted = FitControlsToTexts(areas, needed);
    int fittedRight = 0;
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        const QRect place(fitted[i].x, fitted[i].y, fitted[i].cx, fitted[i].cy);
        QWidget* widget = controls[i]->GetWidget();
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && needed[i] > 0)
            label->setWordWrap(false);
        widget->setGeometry(place);
        fittedRight = std::max(fittedRight, place.right());
    }
    return std::max(0, fittedRight - right);
}

} // namespace

CDialogUnits CDialogUnits::FromFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(width + 26) / 52, metrics.height()};
}

int CDialogUnits::MapX(int du) const
{
    return MulDiv(du, baseX, 4);
}

int CDialogUnits::MapY(int du) const
{
    return MulDiv(du, baseY, 8);
}

QRect CDialogUnits::MapRect(int x, int y, int cx, int cy) const
{
    const int left = MapX(x);
    const int top = MapY(y);
    return QRect(left, top, MapX(x + cx) - left, MapY(y + cy) - top);
}

QFont DialogFont(const DialogResource& dlg)
{
    QFont font;
    font.setFamilies({ToQString(dlg.fontFace), "MS PGothic", "IPAPGothic", "VL PGothic",
                      "Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP", "sans-serif"});
    font.setPointSize(dlg.pointSize);
    return font;
}

std::vector<std::unique_ptr<CWnd>> CreateDialogControls(const DialogResource& dlg, QWidget* parent,
                                                        CWnd* pOwner, const CDialogUnits& units, int* pExtraWidth)
{
    std::vector<std::unique_ptr<CWnd>> controls;
    std::vector<QRect> places;
    std::vector<int> needed;
    QButtonGroup* radioGroup = nullptr;
    QWidget* previousTabStop = nullptr;
    CWnd* previous = nullptr;
    for (const DialogItemResource& item : dlg.items) {
        const std::string_view cls = item.windowClass;
        std::unique_ptr<CWnd> wnd;
        if (cls == "STATIC")
            wnd = CreateStatic(item, parent, pOwner);
        else if (cls == "BUTTON")
            wnd = CreateButton(item, parent, pOwner);
        else if (cls == "COMBOBOX")
            wnd = CreateCombo(item, parent, pOwner);
        else if (cls == "EDIT")
            wnd = CreateEdit(item, parent, pOwner);
        else if (cls == "msctls_updown32") {
            auto* widget = new CUpDownWidget(parent);
            auto spin = std::make_unique<CSpinButtonCtrl>();
            spin->Create(widget, item.id, pOwner);
            if ((item.style & UDS_AUTOBUDDY) && previous != nullptr)
                spin->SetBuddy(previous, (item.style & UDS_ARROWKEYS) != 0);
            wnd = std::move(spin);
        } else
            continue;

        QWidget* widget = wnd->GetWidget();
        widget->setObjectName(item.name);
        if (cls != "STATIC" && cls != "BUTTON")
            NameForScreenReaders(widget, item.id, previous);
        QRect place = units.MapRect(item.x, item.y, item.cx, item.cy);
        if (cls == "COMBOBOX")  // the template's height is that of the dropped list
            place.setHeight(widget->sizeHint().height());
        if (cls == "STATIC" && (item.style & SS_TYPEMASK) == SS_ICON)
            place.setSize(QSize(32, 32));
        places.push_back(place);
        needed.push_back(NeededWidth(widget, place));
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && needed.back() > place.width()) {
            // A one-line text is not cut where the fallback font runs wider than the
            // template's: it may reach past its box to the right.
            label->setWordWrap(false);
            place.setWidth(needed.back());
        }
        widget->setGeometry(place);
        if (cls == "COMBOBOX") {
            auto* combo = static_cast<QComboBox*>(widget);
            const int row = combo->fontMetrics().height() + 2;
            const int listHeight = units.MapY(item.cy) - place.height();
            combo->setMaxVisibleItems(std::max(1, listHeight / row));
        }

        // Radio buttons between two group starts form one group.
        auto* button = dynamic_cast<CButton*>(wnd.get());
        const bool radio = button != nullptr && button->IsAutoButton()
                           && qobject_cast<QCheckBox*>(button->GetButton()) == nullptr;
        if (!radio || (item.style & WS_GROUP))
            radioGroup = nullptr;
        if (radio) {
            if (radioGroup == nullptr)
                radioGroup = new QButtonGroup(parent);
            radioGroup->addButton(button->GetButton());
        }

        if (cls == "STATIC" || cls == "msctls_updown32")
            widget->setFocusPolicy(Qt::NoFocus);
        else if (item.style & WS_TABSTOP) {
            widget->setFocusPolicy(Qt::StrongFocus);
            if (previousTabStop != nullptr)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        } else
            widget->setFocusPolicy(Qt::ClickFocus);
        widget->setVisible((item.style & WS_VISIBLE) != 0);

        previous = wnd.get();
        controls.push_back(std::move(wnd));
    }
    const int extra = CurrentLanguage() != kSourceLanguage ? FitTranslatedTexts(controls, places, needed) : 0;
    if (pExtraWidth != nullptr)
        *pExtraWidth = extra;
    return controls;
}
