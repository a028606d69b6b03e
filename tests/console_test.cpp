/*
 * Checks how text reaches the console and how file names are asked for. Code that writes, reads or
 * may end the process is handed to run_as_program, which returns its console text, error text and
 * exit status; typed input, arguments and a file size limit are passed with it. The expected
 * strings follow from one rule of show: the first character of a line is not printed but decides
 * how the line is set off from the one before.
 */
#include "process/console.h"

#include <unistd.h>

#include "files/file_name.h"
#include "spectra/name_prompts.h"
#include "tests/support/programs.h"
#include "tests/support/scratch.h"

namespace ir::test {
namespace {

// A line is ended only when the next one starts or the program finishes. That is why '+' can
// return to the start of "three" and print over it. '0' leaves an empty line, '1' starts a page,
// and another character such as 'x' acts like a blank.
TEST(Console, FirstCharacterControlsTheSpacing) {
  const Outcome outcome = run_as_program([] {
    show(" one\n\nxtwo");
    show("0three");
    show("+over");
    show("1page");
  });
  EXPECT_EQ(outcome.console, "one\n\ntwo\n\nthree\rover\n\fpage\n");
  EXPECT_EQ(outcome.status, 0);
}

TEST(Console, ShowsALineAtOnceAndEndsItBeforeAFatalError) {
  EXPECT_EQ(run_as_program([] {
              show(" so far");
              // _exit skips the flushing done at a normal exit, so the text appears only if show
              // has already written it out.
              _exit(0);
            }).console,
            "so far");

  const Outcome outcome = run_as_program([] {
    show(" so far");
    fail_on_file("read", "A.SPC", "why");
  });
  EXPECT_EQ(outcome.console, "so far\n");
  EXPECT_EQ(outcome.errors, "TEST: cannot read \"A.SPC\": why\n");
  EXPECT_EQ(outcome.status, 1);
}

TEST(Console, FailedWriteIsFatal) {
  const Outcome outcome =
      run_as_program([] { show(std::string(300, 'x')); }, {.file_size_limit = 200});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, HasSubstr("cannot write \"standard output\""));
}

TEST(BlankName, TakesArgumentsThenAsksUntilTheInputEnds) {
  const Outcome outcome = run_as_program(
      [] {
        // The first name only loses its trailing blanks and the second takes the single argument.
        // The third asks twice, because the first typed line is empty, and drops the carriage
        // return. The fourth meets the end of the input, which is fatal.
        for (const char* name : {"GIVEN  ", "   ", "", ""}) show(" <" + path_for(name, 7) + ">");
      },
      {.arguments = {"argument"}, .typed = "\na long typed name\r\n"});
  const std::string question = "File name missing or blank - please enter file name\nUNIT 7? \n";
  EXPECT_EQ(outcome.console,
            "<GIVEN>\n<argument>\n" + question + question + "<a long typed name>\n" + question);
  EXPECT_THAT(outcome.errors, HasSubstr("console input has ended"));
  EXPECT_EQ(outcome.status, 1);
}

// The routine and its options are template arguments, so each combination is a plain function
// without parameters that fits the driver column below. 99 occurs in no expected text, so a status
// left unset would show.
template <auto routine, bool MUSTEX = true, bool closed = true>
void ask_and_tell() {
  FileName FNAME;
  Status ISTAT = 99;
  routine(closed ? "/Name?/ignored" : "/Name?", FNAME, MUSTEX, ISTAT);
  show(" <" + std::string(FNAME) + "> " + std::to_string(ISTAT));
}

using NamePrompts = InScratch;

TEST_F(NamePrompts, AskUntilANameWillDo) {
  write_file("OLD.SPC", "");
  // A link to itself makes the lookup fail with an error instead of reporting a missing file,
  // which leads to the other message.
  std::filesystem::create_symlink("LOOP", "LOOP");
  const std::string ask = "Name? \n";
  const std::string retype = ask + " GETNAME: FILE NOT FOUND - RETYPE.\n";
  const std::string wrong = ask +
                            "SOMETHING IS WRONG WITH THE FILENAME\n"
                            "YOU ENTERED.  PLEASE CHECK FOR ERRORS\n"
                            "OR ILLEGAL CHARACTERS\n";
  const struct {
    void (*driver)();
    std::string typed, console;
  } cases[] = {
      {ask_and_tell<GETNAME, false>, "NEW\n", ask + "<NEW         > 1\n"},
      {ask_and_tell<GETNAME, false, false>, "NEW", ask + "<NEW         > -1\n"},
      {ask_and_tell<GETNAME>, "A\nOLD.SPC\n", retype + ask + "<OLD.SPC     > 0\n"},
      {ask_and_tell<GETSPCN>, "A\nOLD\n", retype + ask + "<OLD.SPC     > 1\n"},
      {ask_and_tell<GETNAME>, "A\nB\nLOOP\nC\nD\nOLD.SPC\n",
       retype + retype + wrong + retype + retype + "<D           > 0\n"},
      {ask_and_tell<GETSPCN, false>, "NINECHARS\nTWELVE_CHARS\nEIGHTCHR\n",
       wrong + wrong + ask + "<EIGHTCHR.SPC> 1\n"},
      {ask_and_tell<GETSPCN>, "", ask + "<            > 0\n"},
  };
  for (const auto& [driver, typed, console] : cases) {
    EXPECT_EQ(run_as_program(driver, {.typed = typed}).console, console) << typed;
  }
}

TEST_F(NamePrompts, ReportAFailedReadButDoNotAskForever) {
  const Outcome outcome = run_as_program([] {
    // With standard input closed, each read fails at once. The second failure ends the questions
    // with a blank name.
    close(STDIN_FILENO);
    ask_and_tell<GETNAME>();
  });
  EXPECT_EQ(outcome.console,
            "Name? \nAN ERROR WAS ENCOUNTERED READING\nTHAT NAME,  PLEASE RE-ENTER OR\n"
            "CHOOSE ANOTHER NAME\nName? \n<            > 0\n");
}

TEST_F(NamePrompts, SearchPositions2To100) {
  std::int16_t length = 0;
  Status found = 0;
  // Position 1 is skipped, so the second slash is the one found and the length before it is 1. A
  // blank at position 100 is still found; one at 101 is not, which gives 99 with status -1.
  LENDLM("//", length, found);
  EXPECT_EQ(std::pair(+length, +found), std::pair(1, 1));
  LENBLK(" " + std::string(98, 'x') + " ", length, found);
  EXPECT_EQ(std::pair(+length, +found), std::pair(99, 1));
  LENBLK(std::string(100, 'x') + " ", length, found);
  EXPECT_EQ(std::pair(+length, +found), std::pair(99, -1));
}

}  // namespace
}  // namespace ir::test
