// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program in the user's language (run once per language with LANG set, and once in
// the C locale): what a screen reader says of the controls, the messages and the announcements
// come in that language, while every caption, the window titles and the prompts stay as the
// program has them.

#include "cardwindow/card_layout.h"
#include "start/language_layout.h"
#include "support/window_run.h"

#include "qt/announcer.h"
#include "qt/control_widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <string_view>

namespace
{

// A few of the program's words in each language, written out here so that a catalogue mixed up
// with another language's, or not loaded, shows.
struct Words {
    const char *language; // the first of the user's languages, as QLocale names it
    const char *speedName; // the slider's accessible name
    const char *exitDescription; // what EXIT is for
    const char *dataFolderMissing; // the start of the message box's text
    const char *pictureNotShown; // the short line in place of a picture
    const char *helpPageSaid; // said as a help page opens, before the page's first line
    const char *listEndedSaid; // said as EXIT LIST ends a list
    const char *helpPageMissing; // the start of the help viewer's message without a data folder
    const char *flashingFast; // said as the slider, moved to its fastest, starts the flashing
    const char *flashingPaused; // said as PAUSE stops it
};
// clang-format off
constexpr Words AllWords[] = {
    {"en", "Speed",     "Ends the program",     "The data folder was not found",            "Picture not shown",     "Help page, ",       "List ended",      "Help page not found: ",              "Flashing, every 0.71 seconds",         "Flashing paused"},
    {"de", "Tempo",     "Beendet das Programm", "Der Datenordner wurde nicht gefunden",     "Bild nicht angezeigt",  "Hilfeseite, ",      "Liste beendet",   "Hilfeseite nicht gefunden: ",        "Wechsel, alle 0,71 Sekunden",          "Wechsel angehalten"},
    {"es", "Velocidad", "Cierra el programa",   "No se encontró la carpeta de datos",       "Imagen no mostrada",    "Página de ayuda, ", "Lista terminada", "No se encontró la página de ayuda: ", "Pase, cada 0,71 segundos",             "Pase en pausa"},
    {"fr", "Vitesse",   "Quitte le programme",  "Le dossier de données est introuvable",    "Image non affichée",    "Page d'aide, ",     "Liste terminée",  "Page d'aide introuvable : ",         "Défilement, toutes les 0,71 secondes", "Défilement en pause"},
    {"it", "Velocità",  "Chiude il programma",  "La cartella dei dati non è stata trovata", "Immagine non mostrata", "Pagina di aiuto, ", "Lista terminata", "Pagina di aiuto non trovata: ",      "Scorrimento, ogni 0,71 secondi",       "Scorrimento in pausa"},
};
// clang-format on

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The words of the session's language: the locale's first language, English for C and for a
// language the program has no catalogue of.
const Words &sessionWords()
{
    const QStringList languages = QLocale().uiLanguages();
    const QString first = languages.isEmpty() ? QString() : languages.front().section(QLatin1Char('-'), 0, 0);
    for (const Words &words : AllWords)
        if (first == QLatin1String(words.language))
            return words;
    return AllWords[0];
}

bool isEnglish(const Words &words)
{
    return &words == &AllWords[0];
}

QWidget *visibleWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Answers the next input box with the text.
void answerNextInputBox(QObject *context, const QString &answer)
{
    QTimer::singleShot(0, context, [answer] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(answer);
            dialog->accept();
        }
    });
}

} // namespace

class UserLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlsAreDescribedInTheUsersLanguage();
    void captionsStayAsTheProgramHasThem();
    void messagesComeInTheUsersLanguage();
    void announcementsComeInTheUsersLanguage();
};

void UserLanguageTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    qInfo("session language: %s", sessionWords().language);
}

// Every control's description, and the windows', is the English one in an English session and
// another in any other; the slider's name and EXIT's description are the language's own.
void UserLanguageTest::controlsAreDescribedInTheUsersLanguage()
{
    const Words &words = sessionWords();
    WindowRun run;
    QWidget *form1 = WindowRun::window(QStringLiteral("Form1"));
    QVERIFY(form1);
    const auto checkDescribed = [&words](QWidget *window, std::string_view windowDescription, const auto &layout) {
        QVERIFY(window);
        QCOMPARE(window->accessibleDescription() == text(windowDescription), isEnglish(words));
        for (const auto &row : layout) {
            if (row.description.empty())
                continue;
            auto *widget = window->findChild<QWidget *>(text(row.name));
            QVERIFY2(widget, row.name.data());
            QVERIFY2((widget->accessibleDescription() == text(row.description)) == isEnglish(words),
                qPrintable(text(row.name) + QStringLiteral(": ") + widget->accessibleDescription()));
        }
    };
    checkDescribed(form1, ct::LanguageWindowDescription, ct::LanguageLayout);
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    QWidget *cardWindow = visibleWindow(QStringLiteral("frmDUseFlash"));
    checkDescribed(cardWindow, ct::CardWindowDescription, ct::CardLayout);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(cardWindow->findChild<QWidget *>(QStringLiteral("Slider1"))->accessibleName(), QString::fromUtf8(words.speedName));
    QCOMPARE(cardWindow->findChild<QWidget *>(QStringLiteral("cmdExit"))->accessibleDescription(), QString::fromUtf8(words.exitDescription));
}

// The captions, the window titles, the language window's prompts and the check boxes' names
// (their captions) are the program's own in every language; so is MAKE LIST's prompt.
void UserLanguageTest::captionsStayAsTheProgramHasThem()
{
    WindowRun run;
    QWidget *form1 = WindowRun::window(QStringLiteral("Form1"));
    QVERIFY(form1);
    QCOMPARE(form1->windowTitle(), QStringLiteral("Select"));
    for (const ct::LanguageRow &row : ct::LanguageLayout) {
        if (auto *combo = form1->findChild<QComboBox *>(text(row.name)))
            QCOMPARE(combo->currentText(), text(row.caption));
        else if (auto *button = form1->findChild<QAbstractButton *>(text(row.name)))
            QCOMPARE(button->text(), text(row.caption));
    }
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    QWidget *cardWindow = visibleWindow(QStringLiteral("frmDUseFlash"));
    QVERIFY(cardWindow);
    QCOMPARE(cardWindow->windowTitle(), QStringLiteral("Vocarta Demo!"));
    int captions = 0;
    for (const ct::CardRow &row : ct::CardLayout) {
        if (row.caption.empty())
            continue;
        ++captions;
        auto *widget = cardWindow->findChild<QWidget *>(text(row.name));
        QVERIFY2(widget, row.name.data());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), text(row.caption));
        else if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text(row.caption));
    }
    QVERIFY(captions >= 10);
    QCOMPARE(cardWindow->findChild<QCheckBox *>(QStringLiteral("Check1"))->accessibleName(), QStringLiteral("SHOW TRANSLATION"));
    QCOMPARE(cardWindow->findChild<QCheckBox *>(QStringLiteral("Check2"))->accessibleName(), QStringLiteral("SHUFFLE"));

    ct::frmDUseFlash &card = *run.card();
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    auto prompt = std::make_shared<QString>();
    QTimer::singleShot(0, this, [prompt] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            *prompt = dialog->labelText();
            dialog->reject();
        }
    });
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdListn); }));
    QCOMPARE(*prompt, QStringLiteral("How Many Words for This List?"));
}

// Without a data folder: the message box at start-up, the line in a picture's place and the help
// viewer's message.
void UserLanguageTest::messagesComeInTheUsersLanguage()
{
    const Words &words = sessionWords();
    ct::QtToolkit toolkit {std::filesystem::path()};
    ct::FrontEnd frontEnd {toolkit};
    frontEnd.start();
    QMessageBox *box = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
            box = b;
    QVERIFY(box);
    QVERIFY2(box->text().startsWith(QString::fromUtf8(words.dataFolderMissing)), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();

    QVERIFY(frontEnd.dispatch([&frontEnd] {
        frontEnd.form1().cboD2Lang.text = "Russian";
        frontEnd.form1().cmdDRip_Click();
    }));
    ct::frmDUseFlash &card = *frontEnd.form1().card;
    QVERIFY(frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    QWidget *cardWindow = visibleWindow(QStringLiteral("frmDUseFlash"));
    QVERIFY(cardWindow);
    auto *picture = cardWindow->findChild<ct::PictureView *>(QStringLiteral("Picture1"));
    QVERIFY(picture);
    QCOMPARE(picture->shortLine(), QString::fromUtf8(words.pictureNotShown));
    QVERIFY2(picture->toolTip().startsWith(QString::fromUtf8(words.pictureNotShown)), qPrintable(picture->toolTip()));

    answerNextInputBox(this, QStringLiteral("P"));
    QVERIFY(frontEnd.dispatch([&card] { card.click(card.cmdOpenItem); }));
    auto *viewer = cardWindow->findChild<QTextEdit *>(QStringLiteral("RichTextBox1"));
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY2(viewer->toPlainText().startsWith(QString::fromUtf8(words.helpPageMissing)), qPrintable(viewer->toPlainText()));
}

// The end of a list, a help page that opens and the flashing that starts and stops are said in the
// user's language, the interval with its decimal point; the card's words and the page's text stay
// as they are.
void UserLanguageTest::announcementsComeInTheUsersLanguage()
{
    const Words &words = sessionWords();
    WindowRun run;
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    QWidget *cardWindow = visibleWindow(QStringLiteral("frmDUseFlash"));
    QVERIFY(cardWindow);
    auto *announcer = cardWindow->findChild<ct::Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QSignalSpy said(announcer, &ct::Announcer::announced);
    ct::frmDUseFlash &card = *run.card();
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.takeFirst().front().toString(), QStringLiteral("WER"));
    const auto saidLast = [&said] { return said.isEmpty() ? QString() : said.takeLast().front().toString(); };
    QVERIFY(run.frontEnd.dispatch([&card] { card.Slider1.userMove(ct::Slider::Maximum); }));
    QCOMPARE(saidLast(), QString::fromUtf8(words.flashingFast));
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdPause); }));
    QCOMPARE(saidLast(), QString::fromUtf8(words.flashingPaused));
    answerNextInputBox(this, QStringLiteral("1"));
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdListn); }));
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdXList); }));
    QCOMPARE(saidLast(), QString::fromUtf8(words.listEndedSaid));
    answerNextInputBox(this, QStringLiteral("P"));
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdOpenItem); }));
    const QString helpSaid = saidLast();
    QVERIFY2(helpSaid.startsWith(QString::fromUtf8(words.helpPageSaid)), qPrintable(helpSaid));
}

QTEST_MAIN(UserLanguageTest)
#include "user_language_qttest.moc"
