// The schedule dialogs over an airport database that cannot be read: the editor (144), the hub
// generator (145) with its area search, and Remove Hub (146) each log their tag and ask for the
// rebuild with their own caption. Declined, nothing changes; rebuilt (the stand-in's AirportIndexer
// writes the database), the airport is looked up again: still unknown gives the dialog's "...0"
// message, found lets the command go on.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Foundation/Profile.h"
#include "Platform/Host/ProcessDriver.h"
#include "tests/host_dispatch/ScheduleFixture.h"

namespace dispatchtest {
namespace {

using vdrive::Click;
using vdrive::Type;

constexpr const char* kRebuildText = "Unable to Load Airport Database.\nClick 'OK' to rebuild.";

// What the pilot answers, and what the rebuild writes.
enum class Answer { Declined, RebuiltWithout, RebuiltWith };

class ScheduleRebuild : public ScheduleFixture {
 protected:
  void SetUp() override {
    ScheduleFixture::SetUp();
    vdrive::ResetPrograms();
    database_ = ts::ReadFile(Database());
    ASSERT_FALSE(database_.empty());
    ASSERT_EQ(vplat::FileDelete(Database().c_str()), 0);
    vt::ResetAirportState();
    mr_ = root_ + "MR\\";
    std::snprintf(vt::ProfileSettings.MrRoot, sizeof vt::ProfileSettings.MrRoot, "%s", mr_.c_str());
    vplat::FolderCreateAll((root_ + "Valtorine\\bin").c_str());
    vplat::FolderCreateAll(mr_.c_str());
    ts::WriteFile(mr_ + "Makerwys.exe", "MZ");
    ts::WriteFile(root_ + "Valtorine\\bin\\AirportIndexer.exe", "MZ");
  }
  void TearDown() override {
    vdrive::ResetPrograms();
    ScheduleFixture::TearDown();
  }
  std::string Database() const { return root_ + "Valtorine\\Config\\airports.cfg"; }
  // The database's lines without those naming the airport.
  std::string Without(const std::string& icao) const {
    std::string out;
    for (const std::string& l : airtest::SplitLines(database_))
      if (l.rfind(icao + ",", 0) != 0) out += l + "\n";
    return out;
  }
  static std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  // Queues the answers: Cancel; or OK, then No to the builder question, the indexer writing `rebuilt`.
  void Prepare(Answer answer, const std::string& missing) {
    if (answer == Answer::Declined) {
      vdrive::AnswerBox(vplat::kIdCancel);
      return;
    }
    const std::string rebuilt = answer == Answer::RebuiltWith ? database_ : Without(missing);
    vdrive::RegisterProgram((Upper(root_) + "VALTORINE\\BIN\\AirportIndexer.exe").c_str(),
                            [rebuilt](const std::vector<std::string>& args, const std::string&) {
                              for (const std::string& a : args) {
                                if (a.rfind("-writeto=", 0) != 0) continue;
                                std::string folder = a.substr(9);
                                while (!folder.empty() && folder.back() == ' ') folder.pop_back();
                                ts::WriteFile(folder + "\\airports.cfg", rebuilt);
                              }
                              return 0;
                            });
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::AnswerBox(vplat::kIdNo);
  }
  // The first box (the rebuild question) and, after a rebuild, the last one.
  void ExpectAsked(const char* tag, const char* caption) {
    EXPECT_TRUE(admintest::Logged(tag)) << tag;
    ASSERT_FALSE(vdrive::Boxes().empty()) << tag;
    EXPECT_EQ(vdrive::Boxes()[0].Text, kRebuildText) << tag;
    EXPECT_EQ(vdrive::Boxes()[0].Caption, caption) << tag;
  }
  std::string database_, mr_;
};

struct Case {
  Answer answer;
  const char* last;  // the last box after the rebuild question, nullptr: the command went on
};

TEST_F(ScheduleRebuild, TheEditorAsksWithItsTagAndLooksTheDepartureUpAgain) {
  const Case cases[] = {
      {Answer::Declined, nullptr},
      {Answer::RebuiltWithout, "The Departure ICAO ( KHUB ) was not found in the Airline's database. Fli0"},
      {Answer::RebuiltWith, nullptr},
  };
  for (const Case& c : cases) {
    vdrive::ResetDialogs();
    if (vplat::FileExists(Database().c_str())) {
      ASSERT_EQ(vplat::FileDelete(Database().c_str()), 0);
    }
    vt::ResetAirportState();
    WriteScheduleFile({"Flight=20,KQTR,KHUB,1,900,0,,,,,"});
    Prepare(c.answer, "KHUB");
    if (c.last) vdrive::AnswerBox(vplat::kIdOk);
    bool open = false;
    int held = 0;
    vdrive::OnDialog(vt::kDialogSchedule, [&](WindowHandle d) {
      vdrive::OnDialog(vt::kDialogScheduledFlight, [&](WindowHandle f) {
        Type(f, vt::dlf::kFrom, "KHUB");
        Type(f, vt::dlf::kTo, "KQTR");
        Click(f, vt::dlf::kStore);
        open = !vdrive::Ended(f);
        Click(f, vt::dlf::kClose);
      });
      Click(d, vt::dsc::kAdd);
      held = vt::ScheduleCount;
      if (vt::ScheduleDialog.Changed) vdrive::AnswerBox(vplat::kIdNo);  // nothing kept in the file
      Click(d, vt::dsc::kCancel);
    });
    vt::RunScheduleDialog(nullptr);
    ExpectAsked("APDB-DlgF()", "Flights");
    EXPECT_TRUE(open);  // add mode stays open
    const bool stored = c.answer == Answer::RebuiltWith;
    EXPECT_EQ(vdrive::Boxes().back().Text,
              c.last ? c.last : stored ? "Do you want to save your schedule changes?" : kRebuildText)
        << static_cast<int>(c.answer);
    EXPECT_EQ(held, stored ? 2 : 1) << static_cast<int>(c.answer);
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected()[0];
  }
}

// Generate and Remove Hub check the hub alike, each with its own tag, caption and message suffix.
TEST_F(ScheduleRebuild, TheHubDialogsAskWithTheirTagsAndLookTheHubUpAgain) {
  struct HubCase {
    int dialog;
    vplat::DialogProcedure procedure;
    int hubId, goId;
    const char* tag;
    const char* caption;
    const char* unknown;
  } dialogs[] = {
      {vt::kDialogGenerateHub, vt::DlgG, vt::dlg::kHub, vt::dlg::kGenerate, "APDB-DlgG()", "Flights",
       "The hub ICAO ( KHUB ) was not found in the Airline's database. Gen0"},
      {vt::kDialogRemoveHub, vt::DlgR, vt::dlr::kHub, vt::dlr::kOk, "APDB-DlgR()", "Remove",
       "The hub ICAO ( KHUB ) was not found in the Airline's database. Rem0"},
  };
  for (const HubCase& h : dialogs) {
    for (Answer answer : {Answer::Declined, Answer::RebuiltWithout, Answer::RebuiltWith}) {
      vdrive::ResetDialogs();
      if (vplat::FileExists(Database().c_str())) {
        ASSERT_EQ(vplat::FileDelete(Database().c_str()), 0);
      }
      vt::ResetAirportState();
      vt::ScheduleCount = 0;
      Add(500, "KHUB", "KQTR", "0");
      Add(501, "KQTR", "KHUB", "0");  // its return: the pair Remove Hub takes
      Prepare(answer, "KHUB");
      if (answer == Answer::RebuiltWithout) vdrive::AnswerBox(vplat::kIdOk);
      if (answer == Answer::RebuiltWith && h.dialog == vt::kDialogRemoveHub) vdrive::AnswerBox(vplat::kIdYes);
      bool ended = false;
      vdrive::OnDialog(h.dialog, [&](WindowHandle d) {
        Type(d, h.hubId, "KHUB");
        Click(d, h.goId);
        ended = vdrive::Ended(d);
      });
      vplat::DialogRun(nullptr, h.dialog, nullptr, h.procedure, 0);
      const int which = static_cast<int>(answer);
      ExpectAsked(h.tag, h.caption);
      EXPECT_EQ(ended, answer == Answer::RebuiltWith) << h.tag << which;
      if (answer == Answer::RebuiltWithout) {
        EXPECT_EQ(vdrive::Boxes().back().Text, h.unknown) << h.tag;
        EXPECT_EQ(vdrive::Boxes().back().Caption, "Remove") << h.tag;
      }
      // Declined or still unknown: the schedule is as it was. Rebuilt: generated onto it, or the hub's
      // pair removed.
      if (answer != Answer::RebuiltWith) {
        EXPECT_EQ(vt::ScheduleCount, 2) << h.tag << which;
      } else if (h.dialog == vt::kDialogGenerateHub) {
        EXPECT_GT(vt::ScheduleCount, 2) << h.tag;
      } else {
        EXPECT_EQ(vt::ScheduleCount, 0) << h.tag;
      }
      EXPECT_TRUE(vdrive::Unexpected().empty()) << h.tag << which << vdrive::Unexpected()[0];
    }
  }
}

// The generator's area search finds nothing around a hub the database holds alone: the rebuild
// question ("Generate Schedule"); declined, the row makes nothing; rebuilt with the other fields,
// the row is generated.
TEST_F(ScheduleRebuild, TheAreaSearchAsksForTheRebuildWhenTheHubStandsAlone) {
  for (Answer answer : {Answer::Declined, Answer::RebuiltWith}) {
    vdrive::ResetDialogs();
    std::string alone;
    for (const std::string& l : airtest::SplitLines(database_))
      if (l.rfind("KHUB,", 0) == 0 || l[0] == ';') alone += l + "\n";
    ASSERT_TRUE(ts::WriteFile(Database(), alone));
    vt::ResetAirportState();
    vt::ScheduleCount = 0;
    std::snprintf(vt::HubDialogs.Hub, sizeof vt::HubDialogs.Hub, "KHUB");
    vt::HubDialogs.NextNumber = 1;
    Prepare(answer, "");
    const int made = vt::GenerateSchedule(0, 4, 600, 1800, 50, 700, 3000, 100, 300);
    ExpectAsked("APDB-GS()", "Generate Schedule");
    EXPECT_EQ(made, answer == Answer::RebuiltWith ? 1 : 0);
    EXPECT_EQ(vt::ScheduleCount > 0, answer == Answer::RebuiltWith) << vt::ScheduleCount;
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected()[0];
  }
}

}  // namespace
}  // namespace dispatchtest
