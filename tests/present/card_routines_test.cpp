// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"
#include "support/card_session.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

// The three card routines called directly from a set state, as BACK, TAB, the right button and
// the timer call them.

namespace ct::test
{
namespace
{

using ct::test::PrintTo;

// The Windows folder that a picture's model path must start with. It keeps its closing backslash,
// so a row appends only the file name: RussianFolder + "4.JPG" is the whole path expected of
// Picture1.
const std::string RussianFolder = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\";
const std::string CherokeeFolder = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\";

// The card window of a run with the two languages chosen, and the copies of the registers a
// NEXT WORD click would have taken.
struct Window : CardSession {
    // CardSession gets the two language names first. The body then reads the registers back into
    // the variables the routines work from, so the card must already exist when it runs. A row's
    // arrange step comes later and may overwrite what is set here.
    Window(const std::string &speak, const std::string &learn) : CardSession(speak, learn)
    {
        frmDUseFlash &card = w();
        card.speakLangV = frmDUseFlash::num(card.Text1);
        card.learnLangV = frmDUseFlash::num(card.Text2);
        // Text3 and Text8 hold the first catalogue id of each language. For English and German
        // these are 101 and 113, and the rows count their words from them.
        card.speakFirstV = frmDUseFlash::num(card.Text3);
        card.learnFirstV = frmDUseFlash::num(card.Text8);
        // The centring rows work with the widths of these three boxes, so the boxes must take
        // their size from the caption or picture they hold rather than keep a fixed one.
        card.Label1.setAutoSize(true);
        card.Label7.setAutoSize(true);
        card.Picture1.setAutoSize(true);
    }
};

// Halves a width in whole twips, dropping the remainder: 4501 gives 2250. The expected middles are
// built as left + half(width), so an odd width is rounded the same way on both sides of a
// comparison.
int half(int width)
{
    return width / 2;
}

// One call of one routine. FromSetState builds a Window for speak and learn, runs arrange on its
// card, calls routine once and hands the same card to expect. State that arrange leaves alone
// keeps what Window set up.
struct RoutineCase {
    const char *name;
    // A pointer to a member function, so a row can name DoPrint, rDoPrint or cDoPrint. Draws also
    // compares it with cDoPrint to decide whether the colours of a Cherokee card have to be
    // checked.
    void (frmDUseFlash::*routine)();
    const char *speak;
    const char *learn;
    std::function<void(frmDUseFlash &)> arrange;
    // Runs after the routine has returned and may call the card again, as the Cherokee pause row
    // does to see what a second card shows.
    std::function<void(frmDUseFlash &)> expect;
};

// Ids run in blocks of twelve: English words from 101, German from 113. Label1 carries the learned
// word and Label7 its translation into the known language, so an English and German row expects
// the German word in Label1.
const RoutineCase RoutineCases[] = {
    // DoPrint: text words and Morse codes
    {"DoPrint_unset_ids_show_first_words", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // Zero stands for an id not set yet. Both words then come from the first ids, 101 and
            // 113, and these are written back to Text19 and Text22.
            w.speakId = 0;
            w.learnId = 0;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.caption(), "WHO");
            EXPECT_EQ(w.Label1.caption(), "WER"); // the first word of the learned list
            EXPECT_EQ(w.Text19.text, "101");
            EXPECT_EQ(w.Text22.text, "113");
        }},
    {"DoPrint_translation_past_the_end_wraps_to_first", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // Both ids are one past their lists: 101 + 12 is 113 and 113 + 12 is 125. Although 113
            // is itself a valid id, of a German word, the translation must go back to 101.
            w.speakId = 113;
            w.learnId = 125;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.caption(), "WHO");
            EXPECT_EQ(w.Label1.caption(), "WER");
            EXPECT_EQ(w.Text18.text, "101");
        }},
    // A translation out of step with the word follows the word.
    {"DoPrint_translation_follows_the_word", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // The learned id 124 is still in its list, at place 124 - 113 = 11 counted from zero.
            // The translation is taken from the same place, 101 + 11 = 112, and not from the first
            // word to which 113 alone would wrap.
            w.speakId = 113;
            w.learnId = 124;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.caption(), "HE");
            EXPECT_EQ(w.Label1.caption(), "ER");
            EXPECT_EQ(w.Text18.text, "112");
        }},
    {"DoPrint_card_four_text_translation_moves_left", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // On card four a text translation stands at 5350, which is 250 twips left of the 5600
            // expected in the Morse row below. With no tag asking for a card, the bitmap keeps its
            // opening 0.
            w.cardPos = 4;
            w.speakId = 104;
            w.learnId = 116;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.left, 5350);
            EXPECT_EQ(w.Label7.top, 3750);
            EXPECT_EQ(w.Image1.bitmap, 0); // the card is not redrawn
        }},
    {"DoPrint_card_four_morse_translation_stays", &frmDUseFlash::DoPrint, "Morse Code", "Morse Code",
        [](frmDUseFlash &w) {
            // Morse keeps card four's own place. The letter is D, fourth of its list, in step with
            // speakId 164, the next id 165 and the count 4 in Text17.
            w.cardPos = 4;
            w.speakId = 164;
            w.nextSpeakId = 165;
            w.Text17.text = "4";
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.left, 5600);
            EXPECT_EQ(w.Label7.top, 3750);
            EXPECT_EQ(w.Label7.caption(), "D");
            EXPECT_EQ(w.Label1.caption(), "- . .");
        }},
    {"DoPrint_new_card_asked_for_by_shuffle", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // NextCard in Text7 asks for the card to be drawn: card 5 is bitmap 100 + 5. The
            // request is used up by the drawing, so Text7 must be empty afterwards and the card
            // number stays.
            w.cardPos = 5;
            w.Text7.text = decimalText(Text7::NextCard);
            w.speakId = 105;
            w.learnId = 117;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Image1.bitmap, 105);
            EXPECT_EQ(w.Label7.left, 5000);
            EXPECT_EQ(w.Label7.top, 3550);
            EXPECT_EQ(w.Text7.text, decimalText(Text7::None));
            EXPECT_EQ(int(w.cardPos), 5); // not advanced: the tag was cleared first
        }},
    {"DoPrint_back_with_new_card_advances_the_card", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // With Back in Text6 as well, the outcome is reversed: Text6 is cleared and Text7
            // keeps its request, so the card number moves on. After card 6 comes card 1, and Text5
            // must show the same number as cardPos.
            w.cardPos = 6;
            w.Text6.text = decimalText(Text6::Back);
            w.Text7.text = decimalText(Text7::NextCard);
            w.speakId = 106;
            w.learnId = 118;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Image1.bitmap, 106);
            EXPECT_EQ(int(w.cardPos), 1);
            EXPECT_EQ(w.Text5.text, "1");
            EXPECT_EQ(w.Text6.text, decimalText(Text6::None));
            EXPECT_EQ(w.Text7.text, decimalText(Text7::NextCard));
        }},
    {"DoPrint_timer_draws_the_card", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // The Timer tag in Text21 is enough to have the card drawn; Text7 is not set here.
            w.cardPos = 2;
            w.Text21.text = decimalText(Text21::Timer);
            w.speakId = 102;
            w.learnId = 114;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Image1.bitmap, 102);
            EXPECT_EQ(w.Label1.caption(), "WAS");
        }},
    {"DoPrint_timer_end_of_cycle_with_translation", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // Twelve ticks and twelve words make a full cycle. The ids 112 and 124 are the last
            // valid ones, so it is the end of the cycle that takes the words back to the first,
            // not an id past its list.
            w.Check1.value = 1;
            w.cardPos = 1;
            w.Text21.text = decimalText(Text21::Timer);
            w.tickNo = 12;
            w.stepNo = 7;
            w.clickNo = 3;
            w.backRun = 2;
            w.wordNo = 12;
            w.speakId = 112;
            w.learnId = 124;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.caption(), "WHO");
            EXPECT_EQ(w.Label1.caption(), "WER");
            // The counters have to restart together. One left at its old value would put the next
            // cycle out of step with the words shown.
            for (const int counter : {int(w.stepNo), int(w.tickNo), int(w.backRun), int(w.clickNo), int(w.wordNo)})
                EXPECT_EQ(counter, 0);
        }},
    {"DoPrint_card_outside_one_to_six_changes_nothing", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // Card 9 has no bitmap and no place of its own. The bitmap 103 and the odd position
            // 1234, 567 are set beforehand so that any redraw or move would show, even though
            // Text7 asks for a new card.
            w.cardPos = 9;
            w.Text7.text = decimalText(Text7::NextCard);
            w.Image1.bitmap = 103;
            w.Label7.move(1234, 567);
            w.speakId = 101;
            w.learnId = 113;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Image1.bitmap, 103);
            EXPECT_EQ(w.Label7.left, 1234);
            EXPECT_EQ(w.Label7.top, 567);
        }},
    {"DoPrint_pause_moves_both_words_on", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // The pause adds the ticks to both words: 114 + 3 = 117 is WARUM and 102 + 3 = 105 is
            // WHY. The count goes from 2 to 5 in wordNo and Text17 alike, and the tag is cleared.
            w.Text4.text = decimalText(Text4::Paused);
            w.tickNo = 3;
            w.wordNo = 2;
            w.Text17.text = "2";
            w.speakId = 102;
            w.learnId = 114;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label1.caption(), "WARUM");
            EXPECT_EQ(w.Label7.caption(), "WHY");
            EXPECT_EQ(w.Text17.text, "5");
            EXPECT_EQ(int(w.wordNo), 5);
            EXPECT_EQ(w.Text4.text, decimalText(Text4::None));
        }},
    {"DoPrint_morse_end_of_cycle_without_translation", &frmDUseFlash::DoPrint, "Morse Code", "Morse Code",
        [](frmDUseFlash &w) {
            // The twelfth letter ends the cycle and A comes again. With the translation off,
            // Label7 is hidden although it was visible before the call, tickNo goes on to 1 and
            // Text17 restarts at 0.
            w.Text17.text = "12";
            w.wordNo = 12;
            w.speakId = 172;
            w.nextSpeakId = 162;
            w.Label7.visible = true;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label1.caption(), ". -");
            EXPECT_EQ(w.Label7.caption(), "A");
            EXPECT_EQ(int(w.wordNo), 0);
            EXPECT_EQ(int(w.tickNo), 1);
            EXPECT_EQ(w.Text17.text, "0");
            EXPECT_FALSE(w.Label7.visible);
        }},
    {"DoPrint_morse_end_of_cycle_with_translation", &frmDUseFlash::DoPrint, "Morse Code", "Morse Code",
        [](frmDUseFlash &w) {
            // The same end of cycle with the translation on takes another path: tickNo goes from 5
            // to 0 instead of 1, Text17 keeps its 12 and Label7 is seen.
            w.Check1.value = 1;
            w.Text17.text = "12";
            w.wordNo = 12;
            w.tickNo = 5;
            w.speakId = 172;
            w.nextSpeakId = 162;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(int(w.wordNo), 0);
            EXPECT_EQ(int(w.tickNo), 0);
            EXPECT_EQ(w.Text17.text, "12");
            EXPECT_TRUE(w.Label7.visible);
        }},
    {"DoPrint_back_skips_the_morse_rules", &frmDUseFlash::DoPrint, "Morse Code", "Morse Code",
        [](frmDUseFlash &w) {
            // The next id 170 is deliberately out of step with 163 and 175, which are both the
            // third of their lists. C and its code must come out, so going back may not take its
            // letter from nextSpeakId.
            w.Text21.text = decimalText(Text21::Back);
            w.speakId = 163;
            w.learnId = 175;
            w.nextSpeakId = 170;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.caption(), "C");
            EXPECT_EQ(w.Label1.caption(), "- . - .");
        }},
    {"DoPrint_long_word_centred_on_translation", &frmDUseFlash::DoPrint, "English", "French",
        [](frmDUseFlash &w) {
            // Ids 109 and 145 are both the ninth word of their lists. The learned word is long
            // here, so its middle has to be laid on the translation's middle, which is also kept
            // in midX.
            w.cardPos = 3;
            w.speakId = 109;
            w.learnId = 145;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label1.caption(), "AUTREMENT");
            EXPECT_EQ(w.Label1.left + half(w.Label1.width), w.Label7.left + half(w.Label7.width));
            EXPECT_EQ(int(w.midX), w.Label7.left + half(w.Label7.width));
            EXPECT_TRUE(w.Label1.visible);
        }},
    {"DoPrint_translation_label_keeps_the_callers_visibility", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // DoPrint writes the new caption but leaves it to the caller whether a text
            // translation is seen, so a hidden label stays hidden with WHEN in it.
            w.Label7.visible = false;
            w.speakId = 103;
            w.learnId = 115;
        },
        [](frmDUseFlash &w) {
            EXPECT_FALSE(w.Label7.visible);
            EXPECT_EQ(w.Label7.caption(), "WHEN");
        }},
    // A word far past its list (an id outside the catalogue) counts round the twelve too.
    {"DoPrint_id_outside_catalogue_counts_round", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // 300 - 113 is 187, and 187 leaves 7 when divided by twelve, so the eighth word of
            // each list is shown. The speakId 105 would give WHY, but the translation follows the
            // learned word.
            w.speakId = 105;
            w.learnId = 300;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label1.caption(), "DANN");
            EXPECT_EQ(w.Label7.caption(), "THEN");
        }},
    // A first id set by hand far past any Integer: the card shows no word, and no fault.
    {"DoPrint_first_id_past_every_integer", &frmDUseFlash::DoPrint, "English", "German",
        [](frmDUseFlash &w) {
            // The text still reads as a finite number, yet no integer can hold it. Window copied
            // Text8 into learnFirstV before this change, so the row affects code that reads Text8
            // itself.
            w.Text8.text = "1e308";
            w.learnId = 116;
        },
        [](frmDUseFlash &w) { EXPECT_EQ(w.Label1.caption(), ""); }},
    {"DoPrint_russian_hands_over", &frmDUseFlash::DoPrint, "English", "Russian",
        [](frmDUseFlash &w) {
            // For Russian, DoPrint leaves the card to the picture routine: picture 4 is loaded,
            // and the marker in Label1 shows that no text word was written.
            w.Text22.text = "4";
            w.Text5.text = "2";
            w.Label1.setCaption("UNTOUCHED");
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Picture1.file(), RussianFolder + "4.JPG");
            EXPECT_EQ(w.Label1.caption(), "UNTOUCHED");
        }},
    // rDoPrint: Russian pictures
    {"rDoPrint_twelfth_picture", &frmDUseFlash::rDoPrint, "English", "Russian",
        [](frmDUseFlash &w) {
            // Text22 chooses the picture and Text5 the card. Picture 12 goes with the twelfth
            // English word, HE, while card 6 gives bitmap 106 and the places of label and picture.
            w.Check1.value = 1;
            w.Text22.text = "12";
            w.Text5.text = "6";
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Picture1.file(), RussianFolder + "12.JPG");
            EXPECT_EQ(w.Label7.caption(), "HE");
            EXPECT_TRUE(w.Label7.visible);
            EXPECT_TRUE(w.Picture1.visible);
            EXPECT_EQ(w.Image1.bitmap, 106);
            EXPECT_EQ(w.Label7.left, 5950);
            EXPECT_EQ(w.Label7.top, 4550);
            EXPECT_EQ(w.Picture1.top, 3400);
        }},
    {"rDoPrint_past_the_twelfth_starts_again", &frmDUseFlash::rDoPrint, "English", "Russian",
        [](frmDUseFlash &w) {
            // Picture 13 is read as 1 and opens a new cycle. The new card already counts as shown,
            // so wordNo becomes 1 while tickNo, stepNo and Text17 go back to 0.
            w.Text22.text = "13";
            w.Text5.text = "1";
            w.Text17.text = "12";
            w.wordNo = 12;
            w.tickNo = 4;
            w.stepNo = 9;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Picture1.file(), RussianFolder + "1.JPG");
            EXPECT_EQ(w.Label7.caption(), "WHO");
            EXPECT_EQ(w.Text17.text, "0");
            EXPECT_EQ(w.Text22.text, "1");
            EXPECT_EQ(int(w.wordNo), 1);
            EXPECT_EQ(int(w.tickNo), 0);
            EXPECT_EQ(int(w.stepNo), 0);
        }},
    {"rDoPrint_german_known_picture_five", &frmDUseFlash::rDoPrint, "German", "Russian",
        [](frmDUseFlash &w) {
            // The translation's id is the known language's first id plus the picture number less
            // one: 113 + 5 - 1 = 117. Text18 and Text19 must both hold it.
            w.Check1.value = 1;
            w.Text22.text = "5";
            w.Text5.text = "5";
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.caption(), "WARUM");
            EXPECT_EQ(w.Text19.text, "117");
            EXPECT_EQ(w.Text18.text, "117");
        }},
    {"rDoPrint_translation_not_shown_keeps_old_caption", &frmDUseFlash::rDoPrint, "English", "Russian",
        [](frmDUseFlash &w) {
            // With the translation off, Label7 is hidden and its caption is not rewritten. The
            // Cherokee routine differs: it sets the name even when it hides it.
            w.Text22.text = "5";
            w.Text5.text = "3";
            w.Label7.setCaption("OLD");
            w.Label7.visible = true;
        },
        [](frmDUseFlash &w) {
            EXPECT_FALSE(w.Label7.visible);
            EXPECT_EQ(w.Label7.caption(), "OLD");
        }},
    {"rDoPrint_right_button_shows_translation_anyway", &frmDUseFlash::rDoPrint, "English", "Russian",
        [](frmDUseFlash &w) {
            // The held right button overrides the unticked box: the label is shown, enabled again
            // and given the word of speakId 105.
            w.Text4.text = decimalText(Text4::RightButtonHeld);
            w.Text22.text = "5";
            w.Text5.text = "3";
            w.speakId = 105;
            w.Label7.enabled = false;
        },
        [](frmDUseFlash &w) {
            EXPECT_TRUE(w.Label7.visible);
            EXPECT_TRUE(w.Label7.enabled);
            EXPECT_EQ(w.Label7.caption(), "WHY");
            EXPECT_EQ(w.Label7.top, 2000);
        }},
    {"rDoPrint_right_button_on_picture_ten_raises_translation", &frmDUseFlash::rDoPrint, "English", "Russian",
        [](frmDUseFlash &w) {
            // Picture 10 has its own height for the translation, 3300, where the row above expects
            // 2000 for picture 5.
            w.Text4.text = decimalText(Text4::RightButtonHeld);
            w.Text22.text = "10";
            w.Text5.text = "5";
            w.speakId = 110;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.top, 3300);
            EXPECT_EQ(w.Label7.caption(), "I");
        }},
    {"rDoPrint_card_seven_reads_as_one", &frmDUseFlash::rDoPrint, "English", "Russian",
        [](frmDUseFlash &w) {
            // Here a card number of 7 counts as card 1 and is written back to Text5 and cardPos.
            // DoPrint and cDoPrint treat a card outside one to six differently and leave the
            // bitmap as it was.
            w.Text22.text = "2";
            w.Text5.text = "7";
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(int(w.cardPos), 1);
            EXPECT_EQ(w.Text5.text, "1");
            EXPECT_EQ(w.Image1.bitmap, 101);
        }},
    {"rDoPrint_first_shuffled_card_leaves_picture_to_shuffle", &frmDUseFlash::rDoPrint, "English", "Russian",
        [](frmDUseFlash &w) {
            // With SHUFFLE ticked the first card only places the translation, 500 twips below card
            // six's usual 4550. No picture is loaded and Text22 is unchanged; ruShown records that
            // the first card has been given.
            w.Check1.value = 1;
            w.Check2.value = 1;
            w.Text22.text = "3";
            w.Text5.text = "6";
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.top, 4550 + 500);
            EXPECT_EQ(w.Picture1.file(), "");
            EXPECT_EQ(w.Text22.text, "3");
            EXPECT_EQ(int(w.ruShown), 1);
        }},
    // cDoPrint: Cherokee pictures
    {"cDoPrint_below_eleven_shows_first_syllable", &frmDUseFlash::cDoPrint, "Cherokee", "Cherokee",
        [](frmDUseFlash &w) {
            // Cherokee pictures are numbered 11 to 22, so 10 is raised to 11. Text22 holds the
            // picture shown, Text13 the number the call came with, and Text19 the id 185 of the
            // first syllable.
            w.cherPicNo = 10;
            w.Text5.text = "1";
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Picture1.file(), CherokeeFolder + "11.JPG");
            EXPECT_EQ(w.Label7.caption(), "A");
            EXPECT_EQ(w.Text13.text, "10");
            EXPECT_EQ(w.Text19.text, "185");
            EXPECT_EQ(w.Text22.text, "11");
        }},
    {"cDoPrint_twenty_three_restarts_the_cycle", &frmDUseFlash::cDoPrint, "Cherokee", "Cherokee",
        [](frmDUseFlash &w) {
            // 23 is exactly one past the last picture, which means a full cycle: the counters go
            // back to 0 and wordNo to 1, because picture 11 is already shown.
            w.cherPicNo = 23;
            w.Text5.text = "2";
            w.tickNo = 3;
            w.stepNo = 8;
            w.backRun = 2;
            w.wordNo = 12;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Picture1.file(), CherokeeFolder + "11.JPG");
            EXPECT_EQ(int(w.tickNo), 0);
            EXPECT_EQ(int(w.stepNo), 0);
            EXPECT_EQ(int(w.backRun), 0);
            EXPECT_EQ(int(w.wordNo), 1);
            EXPECT_EQ(w.Text13.text, "11");
            EXPECT_EQ(w.Text17.text, "11");
            EXPECT_EQ(w.Text22.text, "11");
        }},
    {"cDoPrint_twenty_five_wraps_without_reset", &frmDUseFlash::cDoPrint, "Cherokee", "Cherokee",
        [](frmDUseFlash &w) {
            // Further past the end the picture also becomes 11, not 25 - 12 = 13, but none of the
            // counters may change. Treating every number above 22 alike would break one of these
            // two rows.
            w.cherPicNo = 25;
            w.Text5.text = "2";
            w.tickNo = 3;
            w.stepNo = 8;
            w.backRun = 2;
            w.wordNo = 12;
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Picture1.file(), CherokeeFolder + "11.JPG");
            EXPECT_EQ(int(w.tickNo), 3);
            EXPECT_EQ(int(w.stepNo), 8);
            EXPECT_EQ(int(w.backRun), 2);
            EXPECT_EQ(int(w.wordNo), 12);
        }},
    {"cDoPrint_pause_catches_up_with_the_timer", &frmDUseFlash::cDoPrint, "Cherokee", "Cherokee",
        [](frmDUseFlash &w) {
            // The pause adds the ticks once: picture 14 + 4 = 18, and the count 4 + 4 = 8 in
            // wordNo and Text17.
            w.Text4.text = decimalText(Text4::Paused);
            w.tickNo = 4;
            w.wordNo = 4;
            w.Text17.text = "4";
            w.cherPicNo = 14;
            w.Text5.text = "4";
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Picture1.file(), CherokeeFolder + "18.JPG");
            EXPECT_EQ(w.Label7.caption(), "HNa");
            EXPECT_EQ(int(w.wordNo), 8);
            EXPECT_EQ(w.Text17.text, "8");
            EXPECT_EQ(w.Text4.text, decimalText(Text4::None));
            EXPECT_EQ(int(w.tickNo), 4);
            // The catch-up comes once: the next card shows what it is given.
            w.cherPicNo = 14;
            // tickNo is still 4, so the cleared Text4 is all that stops a second jump. Were the
            // tag left standing, picture 14 would become 18 again.
            w.cDoPrint();
            EXPECT_EQ(w.Picture1.file(), CherokeeFolder + "14.JPG");
        }},
    {"cDoPrint_pause_past_the_end_wraps", &frmDUseFlash::cDoPrint, "Cherokee", "Cherokee",
        [](frmDUseFlash &w) {
            // 20 + 5 = 25 lies past the last picture, so the range has to be checked after the
            // ticks are added, not before.
            w.Text4.text = decimalText(Text4::Paused);
            w.tickNo = 5;
            w.cherPicNo = 20;
            w.Text5.text = "4";
        },
        [](frmDUseFlash &w) { EXPECT_EQ(w.Picture1.file(), CherokeeFolder + "11.JPG"); }},
    {"cDoPrint_name_set_but_hidden_without_translation", &frmDUseFlash::cDoPrint, "Cherokee", "Cherokee",
        [](frmDUseFlash &w) {
            // The name is written although the translation is off, and the label is then hidden.
            // Its place still has to be right, centred under the picture's middle, so that it can
            // be shown later without being drawn anew.
            w.cherPicNo = 16;
            w.Text5.text = "3";
            w.Label7.visible = true;
        },
        [](frmDUseFlash &w) {
            EXPECT_FALSE(w.Label7.visible);
            EXPECT_EQ(w.Label7.caption(), "Ma");
            EXPECT_EQ(w.Label7.top, 700 + 1500);
            EXPECT_EQ(w.Label7.left + half(w.Label7.width), w.Picture1.left + half(w.Picture1.width));
            EXPECT_FALSE(w.Label1.visible);
            EXPECT_TRUE(w.Picture1.visible);
            EXPECT_EQ(w.Picture1.left, 5700);
            EXPECT_EQ(w.Image1.bitmap, 103);
        }},
    {"cDoPrint_card_outside_one_to_six_keeps_card_and_place", &frmDUseFlash::cDoPrint, "Cherokee", "Cherokee",
        [](frmDUseFlash &w) {
            // Card 0 has neither bitmap nor place, so both stay as set here. Picture and name do
            // not depend on the card and must still change to number 12.
            w.Check1.value = 1;
            w.cherPicNo = 12;
            w.Text5.text = "0";
            w.Image1.bitmap = 105;
            w.Picture1.move(4000, 1000);
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Image1.bitmap, 105);
            EXPECT_EQ(w.Picture1.left, 4000);
            EXPECT_EQ(w.Picture1.top, 1000);
            EXPECT_EQ(w.Picture1.file(), CherokeeFolder + "12.JPG");
            EXPECT_EQ(w.Label7.caption(), "Ga");
            EXPECT_TRUE(w.Label7.visible);
        }},
    {"cDoPrint_wide_name_centred_on_picture", &frmDUseFlash::cDoPrint, "Cherokee", "Cherokee",
        [](frmDUseFlash &w) {
            // The longest kind of name, two syllables with a stroke between them, must still share
            // the picture's middle, which is kept in picMidX.
            w.Check1.value = 1;
            w.cherPicNo = 15;
            w.Text5.text = "1";
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Label7.caption(), "La / HLa");
            EXPECT_EQ(w.Label7.left + half(w.Label7.width), w.Picture1.left + half(w.Picture1.width));
            EXPECT_EQ(int(w.picMidX), w.Picture1.left + half(w.Picture1.width));
        }},
    {"cDoPrint_other_callers_tags_change_nothing", &frmDUseFlash::cDoPrint, "Cherokee", "Cherokee",
        [](frmDUseFlash &w) {
            // Text4 is the one tag this routine uses up, whatever it holds. The tags in Text6,
            // Text7 and Text21 belong to other callers, who would lose them if they were cleared
            // here.
            w.cherPicNo = 13;
            w.Text5.text = "2";
            w.Text4.text = decimalText(Text4::Tick);
            w.Text6.text = decimalText(Text6::Back);
            w.Text7.text = decimalText(Text7::RightButton);
            w.Text21.text = decimalText(Text21::Back);
        },
        [](frmDUseFlash &w) {
            EXPECT_EQ(w.Picture1.file(), CherokeeFolder + "13.JPG");
            EXPECT_EQ(w.Text4.text, decimalText(Text4::None));
            EXPECT_EQ(w.Text6.text, decimalText(Text6::Back));
            EXPECT_EQ(w.Text7.text, decimalText(Text7::RightButton));
            EXPECT_EQ(w.Text21.text, decimalText(Text21::Back));
        }},
};

// Carries one RoutineCase per test. The card itself is built inside the test body, so no row sees
// what another has left behind.
class FromSetState : public ::testing::TestWithParam<RoutineCase>
{
};

// The order matters: Window fills the registers, arrange changes them, the routine runs, and
// expect reads the result. The check on colours comes last, for every Cherokee row.
TEST_P(FromSetState, Draws)
{
    const RoutineCase &c = GetParam();
    Window win(c.speak, c.learn);
    c.arrange(win.w());
    (win.w().*c.routine)();
    c.expect(win.w());
    // A Cherokee card shows its picture, its name and the word on the card's yellow.
    if (c.routine == &frmDUseFlash::cDoPrint) {
        for (const Rgb colour : {win.w().Label1.backColor, win.w().Label7.backColor, win.w().Picture1.backColor})
            EXPECT_EQ(colour, (Rgb {255, 255, 149}));
    }
}

// gtest wants a different name for each parameter, made of letters, digits and underscores, so a
// new row must keep to that.
INSTANTIATE_TEST_SUITE_P(CardRoutines, FromSetState, ::testing::ValuesIn(RoutineCases), RowName());

// The picture is centred with the width of the picture the box held before, so a new picture
// of another width sits off centre by half the difference until the next card.
TEST(CardRoutinesRussian, CentresWithThePreviousPictureWidth)
{
    Window win("English", "Russian");
    frmDUseFlash &w = win.w();
    w.Check1.value = 1;
    // Both pictures are measured through the toolkit, without touching Picture1, whose earlier
    // content is what this test is about.
    const auto wide = win.tk.loadPicture(RussianFolder + "5.JPG");
    const auto narrow = win.tk.loadPicture(RussianFolder + "10.JPG");
    // With equal widths, centring by the old picture and by the new one give the same place, and
    // the test could not tell them apart. Skipping also covers a data folder without the pictures.
    if (!wide || !narrow || wide->width == narrow->width)
        GTEST_SKIP() << "needs Russian pictures 5 and 10 of different widths in the data folder";

    // Puts picture 5 in the box first; rDoPrint then has its width at hand when it places picture
    // 10.
    w.Picture1.loadPicture(frmDUseFlash::russianPicture(5));
    w.Text22.text = "10";
    w.Text5.text = "2";
    w.rDoPrint();
    const int translationMid = w.Label7.left + half(w.Label7.width);
    // The left edge follows the old width although the box already has the new one. With widths of
    // 3000 and 2000, the picture starts 1500 left of the middle and its own centre lies 500 left
    // of it.
    EXPECT_EQ(w.Picture1.left, translationMid - half(wide->width));
    EXPECT_EQ(w.Picture1.width, narrow->width);
    EXPECT_EQ(w.Picture1.top, 650);
}

} // namespace
} // namespace ct::test
