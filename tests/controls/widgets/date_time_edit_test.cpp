/*
 * Checks a masked line edit that holds a date and time. Its text and its value are separate:
 * typing updates the value at once, while text set in code waits for ReadValueFromText or the end
 * of editing. The tests run under a fixed locale, because the display format and mask are built
 * from the global format settings.
 */
#include "controls/widgets/date_time_edit.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "text/strings/dates.h"

namespace {

// A day-first locale with one-letter fields, set for the test and put back after it.
class DateTimeEditTest : public ::testing::Test {
 protected:
  // The settings are copied before the body changes them, so the destructor can put back what was
  // there.
  DateTimeEditTest() : saved_(DefaultFormatSettings()) {
    TFormatSettings& settings = DefaultFormatSettings();
    settings.ShortDateFormat = "d.m.yy";
    settings.LongTimeFormat = "h:nn:ss";
    settings.DateSeparator = '.';
    settings.TimeSeparator = ':';
  }
  ~DateTimeEditTest() override { DefaultFormatSettings() = saved_; }

  // Types over the text from its start; the mask skips the separators.
  static void TypeOver(TDateTimeEdit& edit, const QString& keys) {
    edit.home(false);
    QTest::keyClicks(&edit, keys);
  }

  const TDateTime noon_ = EncodeDate(2024, 1, 31) + EncodeTime(12, 0, 0, 0);

 private:
  TFormatSettings saved_;
};

}  // namespace

TEST_F(DateTimeEditTest, ANewEditShowsNowWithFullWidthFields) {
  const TDateTime before = Now();
  TDateTimeEdit edit;
  // The clock is read before and after the edit is made, so its value must lie between the two.
  EXPECT_GE(edit.Value(), before);
  EXPECT_LE(edit.Value(), Now());
  EXPECT_EQ(edit.DisplayFormat(), "dd.mm.yyyy hh:nn:ss");
  // The backslashes make the separators and the space literal, and the part after the semicolon
  // sets the blank character.
  EXPECT_EQ(edit.inputMask(), R"(99\.99\.9999\ 99\:99\:99;_)");
  EXPECT_EQ(edit.text().toStdString(), FormatDateTime("dd.mm.yyyy hh:nn:ss", edit.Value()));
  EXPECT_EQ(edit.MaskMode(), TDateTimeEdit::kLocaleMaskMode);
}

TEST_F(DateTimeEditTest, TypingALateHourUpdatesTheValueOnEveryChange) {
  QWidget window;
  auto* edit = new TDateTimeEdit(&window);
  window.show();
  std::vector<TDateTime> seen;
  edit->OnChange = [&](TDateTimeEdit& sender) { seen.push_back(sender.Value()); };
  TypeOver(*edit, "31122024235958");
  EXPECT_EQ(edit->text(), "31.12.2024 23:59:58");
  EXPECT_EQ(edit->Value(), EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 58, 0));
  // Eight date digits and six time digits give one change each; the skipped separators give none.
  EXPECT_EQ(seen.size(), 14u);
  EXPECT_EQ(seen.back(), edit->Value());
  EXPECT_EQ(edit->GetValueText(), "20241231235958");
}

TEST_F(DateTimeEditTest, EditingDoneReportsOnlyAValueTheChangesDidNotRead) {
  TDateTimeEdit edit;
  edit.SetValue(noon_);
  int reported = 0;
  edit.OnValueChange = [&](TDateTimeEdit&, TDateTime value) {
    EXPECT_EQ(value, EncodeDate(2024, 2, 1) + EncodeTime(8, 30, 0, 0));
    ++reported;
  };
  // Set in code, the text is not read until the editing ends.
  edit.setText("01.02.2024 08:30:00");
  EXPECT_EQ(edit.Value(), noon_);
  emit edit.editingFinished();
  EXPECT_EQ(reported, 1);
  // The first signal has already taken the text into the value, so the second finds nothing new to
  // report.
  emit edit.editingFinished();
  EXPECT_EQ(reported, 1);
}

TEST_F(DateTimeEditTest, TextThatIsNoDateKeepsTheValue) {
  TDateTimeEdit edit;
  edit.SetValue(noon_);
  // Neither part is valid: February has no day 31 and a day no hour 25.
  edit.setText("31.02.2024 25:00:00");
  EXPECT_FALSE(edit.ReadValueFromText());
  edit.setText("");
  EXPECT_FALSE(edit.ReadValueFromText());
  EXPECT_EQ(edit.Value(), noon_);
}

TEST_F(DateTimeEditTest, ValueTextsThatAreNoCompactDateTimeKeepTheValue) {
  struct Case {
    std::string text;
    TDateTime value;
  };
  // "20241399" fails on month 13, while "202402011530" only lacks the seconds, which become 0.
  for (const Case& c : {
           Case{"", noon_},
           Case{"2024", noon_},  // fewer digits stand for zeros, and month 0 is none
           Case{"20241399", noon_},
           Case{"202402011530", EncodeDate(2024, 2, 1) + EncodeTime(15, 30, 0, 0)},
           Case{"2024-02-01", noon_},
           Case{"202402011530000", noon_},  // one digit too many
       }) {
    TDateTimeEdit edit;
    edit.SetValue(noon_);
    edit.SetValueText(c.text);
    EXPECT_EQ(edit.Value(), c.value) << c.text;
    EXPECT_EQ(edit.text().toStdString(), FormatDateTime(edit.DisplayFormat(), c.value)) << c.text;
  }
}

TEST_F(DateTimeEditTest, SetValueShowsOnlyANewValueAndNaNAlwaysCounts) {
  TDateTimeEdit edit;
  edit.SetValue(noon_);
  edit.setText("01.01.2000 00:00:00");
  edit.SetValue(noon_);
  // Setting the value it already holds leaves the text alone, even though that text shows another
  // date.
  EXPECT_EQ(edit.text(), "01.01.2000 00:00:00");
  edit.SetValue(std::nan(""));
  // NaN is unequal even to itself, so a comparison with the old value can never find it unchanged.
  EXPECT_TRUE(std::isnan(edit.Value()));
  EXPECT_FALSE(edit.text().isEmpty());
}

TEST_F(DateTimeEditTest, TheLocaleModeShowsTheValueInANewLayout) {
  TDateTimeEdit edit;
  edit.SetValue(noon_);
  // Changing the global settings does not touch an existing edit; the new layout appears only when
  // the locale mode is set again below.
  DefaultFormatSettings().ShortDateFormat = "yyyy-mm-dd";
  DefaultFormatSettings().DateSeparator = '-';
  edit.SetMaskMode(1);
  EXPECT_EQ(edit.text(), "31.01.2024 12:00:00");
  EXPECT_FALSE(edit.ReadValueFromText());
  edit.SetMaskMode(TDateTimeEdit::kLocaleMaskMode);
  EXPECT_EQ(edit.text(), "2024-01-31 12:00:00");
  // Only the layout changes: the same noon is shown year first, and the value is not altered by
  // the switch.
  EXPECT_EQ(edit.Value(), noon_);
}
