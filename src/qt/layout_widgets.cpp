// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/layout_widgets.h"

#include "platform/paths.h"
#include "platform/translatable.h"
#include "qt/card_palette.h"
#include "qt/control_widgets.h"
#include "qt/picture_text.h"
#include "qt/qt_translations.h"
#include "qt/rich_text_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <type_traits>

namespace ct
{

namespace
{

// The createWidget overloads are picked by the model's type in LayoutWidgets::add. They set what
// stays fixed for a kind of control; captions, values and places arrive with the first sync.
QObject *createWidget(QWidget &parent, const Label &)
{
    auto *label = new QLabel(&parent);
    // Plain text keeps a caption holding something like "<b>" from being taken for markup, which a
    // QLabel otherwise detects by itself.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QObject *createWidget(QWidget &parent, const CommandButton &)
{
    // Space and Enter on the focused button press it, as a mouse click does.
    return new EventButton(&parent);
}

QObject *createWidget(QWidget &parent, const CheckBox &)
{
    return new QCheckBox(&parent);
}

QObject *createWidget(QWidget &parent, const ComboBox &model)
{
    auto *combo = new QComboBox(&parent);
    combo->setEditable(true);
    // The edit field keeps exactly what the user typed: no completion, no new entries.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The entries are read only here. The later syncs copy the text alone, so an entry added to
    // the model afterwards does not reach the list.
    for (const std::string &item : model.items)
        combo->addItem(QString::fromStdString(item));
    // Adding the first entry to an empty box makes it the current one; -1 undoes that and leaves
    // the edit field empty until a sync brings the model's text.
    combo->setCurrentIndex(-1);
    return combo;
}

QObject *createWidget(QWidget &parent, const PictureBox &)
{
    return new PictureView(&parent);
}

QObject *createWidget(QWidget &parent, const ImageBox &)
{
    return new CardImage(&parent);
}

QObject *createWidget(QWidget &parent, const Slider &)
{
    auto *slider = new QSlider(Qt::Horizontal, &parent);
    // The range comes before any value, since a QSlider clamps what it is given to its range, 0 to
    // 99 by default.
    slider->setRange(Slider::Minimum, Slider::Maximum);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    // A drag reports its value once, when the user lets go.
    slider->setTracking(false);
    return slider;
}

QObject *createWidget(QWidget &parent, const Timer &)
{
    return new QTimer(&parent);
}

QObject *createWidget(QWidget &parent, const RichTextBox &)
{
    auto *page = new QTextEdit(&parent);
    page->setReadOnly(true);
    // A caret that the arrows move, so that a screen reader reads the page line by line.
    page->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setPageColours(*page);
    return page;
}

QObject *createWidget(QWidget &parent, const Frame &)
{
    auto *frame = new QFrame(&parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setBackColor(*frame, SystemButtonFace);
    return frame;
}

// A screen reader reads a control by its row's name, followed by what it shows while it shows
// something ("Word: WANN"); a control without a name of its own by what it shows.
QString spokenName(const LayoutWidget &w, const QString &shown, bool showing)
{
    if (w.accessibleName.isEmpty())
        return shown;
    return showing && !shown.isEmpty() ? w.accessibleName + QStringLiteral(": ") + shown : w.accessibleName;
}

void describe(QWidget &widget, const RowText &row, const QString &accessibleName)
{
    widget.setAccessibleDescription(translated(LayoutContext, row.description));
    if (!accessibleName.isEmpty())
        widget.setAccessibleName(accessibleName);
    // On Linux a screen reader reads an editable combo box's edit field by its own name.
    if (auto *combo = qobject_cast<QComboBox *>(&widget); combo && combo->lineEdit()) {
        // Copied from the box itself, so this has to follow the two calls above that name and
        // describe it.
        combo->lineEdit()->setAccessibleName(combo->accessibleName());
        combo->lineEdit()->setAccessibleDescription(combo->accessibleDescription());
    }
    // Only the controls in the Tab chain take the focus; an open help page is one of them.
    if (row.tab == NoTab)
        widget.setFocusPolicy(Qt::NoFocus);
    else if (!(widget.focusPolicy() & Qt::TabFocus))
        widget.setFocusPolicy(Qt::StrongFocus);
}

template<class Model, class... Kinds>
constexpr bool isOneOf = (std::is_same_v<Model, Kinds> || ...);

// The kinds kept in ShownModel.
template<class Model>
constexpr bool onlyTheProgramChanges = isOneOf<Model, Label, CommandButton, PictureBox, ImageBox, Frame>;

// The cast is unchecked: W must be the class that createWidget made for this kind of model, or a
// base of it, as QPushButton is for EventButton.
template<class W>
W &widgetOf(const LayoutWidget &w)
{
    return *static_cast<W *>(w.object);
}

void syncWidget(LayoutWidget &w, const Label &model, const std::filesystem::path &, double scale)
{
    auto &label = widgetOf<QLabel>(w);
    syncLabel(label, model, scale);
    // A hidden label with a name of its own is read by that name alone, without its caption.
    syncAccessibleName(label, spokenName(w, QString::fromStdString(model.caption()), model.visible));
}

void syncWidget(LayoutWidget &w, const CommandButton &model, const std::filesystem::path &, double scale)
{
    auto &button = widgetOf<QPushButton>(w);
    syncButton(button, model, scale);
    syncAccessibleName(button, spokenName(w, QString::fromStdString(model.caption), true));
}

void syncWidget(LayoutWidget &w, const CheckBox &model, const std::filesystem::path &, double scale)
{
    auto &box = widgetOf<QCheckBox>(w);
    syncControl(box, model, scale);
    // setChecked emits toggled; blocked, a change that comes from the model is not reported back
    // as if the user had made it.
    const QSignalBlocker blocker(box);
    box.setChecked(model.value == 1);
}

void syncWidget(LayoutWidget &w, const ComboBox &model, const std::filesystem::path &, double scale)
{
    auto &combo = widgetOf<QComboBox>(w);
    syncControl(combo, model, scale);
    const QString text = QString::fromStdString(model.text);
    // Setting a text moves the caret to the end and drops the selection, even if the text is the
    // same. The comparison spares a user who is typing while other events sync the window.
    if (combo.currentText() != text) {
        const QSignalBlocker blocker(combo);
        combo.setEditText(text);
    }
}

void syncWidget(LayoutWidget &w, const PictureBox &model, const std::filesystem::path &dataDir, double scale)
{
    auto &picture = widgetOf<PictureView>(w);
    syncControl(picture, model, scale);
    picture.setBackColor(model.backColor);
    picture.setScale(scale);
    // The count decides, not the file name, so the picture and its text are fetched once per load
    // and not at each sync.
    if (model.loadCount() != w.loads) {
        w.loads = model.loadCount();
        picture.setPicture(model.picture(), pictureText(dataDir, model.file()));
    }
    if (const QRect place = picture.placeFor(pixelRect(model, scale)); picture.geometry() != place)
        picture.setGeometry(place);
    syncAccessibleName(picture, spokenName(w, picture.text(), model.visible && model.loaded()));
}

void syncWidget(LayoutWidget &w, const ImageBox &model, const std::filesystem::path &, double scale)
{
    auto &image = widgetOf<CardImage>(w);
    syncControl(image, model, scale);
    image.setBitmap(model.bitmap);
}

void syncWidget(LayoutWidget &w, const Slider &model, const std::filesystem::path &, double scale)
{
    auto &slider = widgetOf<QSlider>(w);
    syncControl(slider, model, scale);
    // With tracking off, value() keeps its old number during a drag. A sync in the middle of one
    // finds it equal to the model's and leaves the handle under the user's hand.
    if (slider.value() != model.value()) {
        const QSignalBlocker blocker(slider);
        slider.setValue(model.value());
    }
}

// The timer ticks only while enabled with an interval; a change of either starts it afresh.
void syncWidget(LayoutWidget &w, const Timer &model, const std::filesystem::path &, double)
{
    auto &timer = widgetOf<QTimer>(w);
    const bool ticking = model.enabled && model.interval > 0;
    // Starting a running QTimer begins its wait again. With an interval of 1000 ms and a sync
    // every 300 ms, an unconditional start would put off the tick for as long as the syncs go on.
    // An interval of 0 counts as stopped, because a QTimer would then fire on every pass of the
    // event loop.
    if (ticking == timer.isActive() && (!ticking || timer.interval() == model.interval))
        return;
    timer.stop();
    if (ticking)
        timer.start(model.interval);
}

void syncWidget(LayoutWidget &w, const RichTextBox &model, const std::filesystem::path &dataDir, double scale)
{
    auto &page = widgetOf<QTextEdit>(w);
    syncControl(page, model, scale);
    // Showing the file again would replace the text under the reader, so an unchanged count ends
    // here, after the place and the other common properties are synced.
    if (model.loadCount() == w.loads)
        return;
    w.loads = model.loadCount();
    const auto file = mapInstallPath(dataDir, model.file());
    showRtfFile(page, file.value_or(std::filesystem::path()), model.file());
}

void syncWidget(LayoutWidget &w, const Frame &model, const std::filesystem::path &, double scale)
{
    syncControl(widgetOf<QWidget>(w), model, scale);
}

} // namespace

// Rows are added in table order, and a frame's row must come before the rows that name it: the
// search sees only widgets already made, and a frame not found leaves the control directly on the
// view.
void LayoutWidgets::add(QWidget &view, const RowText &row, ModelRef model)
{
    QWidget *parent = &view;
    if (!row.frame.empty()) {
        const auto frame = std::find_if(m_widgets.begin(), m_widgets.end(), [&row](const LayoutWidget &w) { return w.row.name == row.frame; });
        if (frame != m_widgets.end() && frame->object->isWidgetType())
            parent = static_cast<QWidget *>(frame->object);
    }
    QObject *object = std::visit([parent](const auto *m) { return createWidget(*parent, *m); }, model);
    // A string_view need not end in a zero byte, so its size is passed along.
    object->setObjectName(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
    const QString accessibleName = translated(LayoutContext, row.accessibleName);
    if (object->isWidgetType())
        describe(*static_cast<QWidget *>(object), row, accessibleName);
    // No loads and an empty shown model make the first sync copy the model in full.
    m_widgets.push_back({row, model, object, accessibleName, 0, {}});
}

// Tab goes through the controls by their places in the rows.
void LayoutWidgets::chainTabs()
{
    // The pointers reach into m_widgets, which must not grow while the chain is in use.
    std::vector<const LayoutWidget *> chain;
    for (const LayoutWidget &w : m_widgets)
        if (w.row.tab != NoTab && w.object->isWidgetType())
            chain.push_back(&w);
    // Rows with equal tab numbers would come out in no fixed order, as std::sort is not stable.
    std::sort(chain.begin(), chain.end(), [](const LayoutWidget *a, const LayoutWidget *b) { return a->row.tab < b->row.tab; });
    // Each step links a neighbouring pair: tabs 5, 1, 3 sort to 1, 3, 5 and give the links 1 to 3
    // and 3 to 5. With fewer than two controls nothing is linked.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(static_cast<QWidget *>(chain[i - 1]->object), static_cast<QWidget *>(chain[i]->object));
}

// A model is found by its address, not its contents, so an equal copy of it yields null.
QObject *LayoutWidgets::objectOf(const Control &model) const
{
    for (const LayoutWidget &w : m_widgets)
        if (std::visit([](const Control *m) { return m; }, w.model) == &model)
            return w.object;
    return nullptr;
}

void LayoutWidgets::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    // An unchanged model would otherwise compare equal in sync and keep its widget at the old
    // scale. Nothing is redrawn here; the new scale shows at the next sync.
    for (LayoutWidget &w : m_widgets)
        w.shown = std::monostate();
}

void LayoutWidgets::sync()
{
    for (LayoutWidget &w : m_widgets) {
        std::visit(
            [this, &w](const auto *model) {
                using Model = std::remove_cvref_t<decltype(*model)>;
                // The test must be made at compile time: ShownModel has no alternative for the
                // other kinds, and get_if on them would not compile.
                if constexpr (onlyTheProgramChanges<Model>) {
                    // get_if gives null while shown is still empty, so a first sync, or one after
                    // a change of scale, never returns here.
                    if (const Model *shown = std::get_if<Model>(&w.shown); shown && *shown == *model)
                        return;
                    syncWidget(w, *model, m_dataDir, m_scale);
                    w.shown = *model;
                } else {
                    // These are handed over at each sync, since the widget may have moved away
                    // from its model; their syncWidget overloads do their own comparing where a
                    // needless write would disturb something.
                    syncWidget(w, *model, m_dataDir, m_scale);
                }
            },
            w.model);
    }
}

} // namespace ct
