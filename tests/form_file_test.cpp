/*
 * Checks that trees of components survive being written as text or to a file and read back, and
 * that what cannot be read or written is refused. Two component classes register themselves before
 * main, so the reader can find them by name. Trees go through WriteComponentText and
 * ReadComponentText in memory, or through files in a directory made afresh for each file test.
 * Refusals are compared with the message, line and location they should give, and then the owner
 * or the directory is checked for leftovers. The file tests touch process-wide state such as
 * limits, umask and signals, which must be put back.
 */
#include "platform/forms.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/class_registry.h"
#include "platform/component.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/properties.h"
#include "platform/sysutils.h"
#include "test_text.h"

namespace {

using namespace platform;
using testing_text::Ansi;
using testing_text::Utf8;

// The fixed underlying type lets the enum hold any value from 0 to 255, so AwkwardTree can store
// 200, which has no name.
enum enumTestPad : uint8_t { tpI, tpR, tpV, tpD, tpT, tpP };
// Position is the value: tpR is 1 and its name stands at index 1, so the order must follow the
// enumerators.
constexpr std::string_view kTestPadNames[] = {"tpI", "tpR", "tpV", "tpD", "tpT", "tpP"};
constexpr TEnumInfo kTestPadInfo{"enumTestPad", kTestPadNames};

// A component with a property of every published type. Text is computed and cannot be
// read for a negative Number; Secret is never stored.
class TSample : public TComponent {
 public:
  using TComponent::TComponent;

  // The static is built once, on the first call, and its address is the identity of the class:
  // ExpectSameTree and the registry test compare addresses, not names.
  static const TComponentClass& ClassInfo() {
    // The last argument of a property is its default, which the writer leaves out: Flag is written
    // only when False, Small only when not 7. Text and Amount have none, so "Amount = 0" is
    // written. The order here is the order in the text; Number comes before OnChange, so reading a
    // written form back sets Number while no handler is assigned yet.
    static const TComponentClass info(
        "TSample", &TComponent::ClassInfo(), &NewComponent<TSample>,
        {
            Prop::Int64("Number", &TSample::Number, &TSample::SetNumber, 0),
            Prop::Event("OnChange", &TSample::OnChange, &TSample::SetOnChange),
            Prop::String("Text", &TSample::Text, &TSample::IgnoreText),
            Prop::String("Caption", &TSample::caption, &TSample::caption),
            Prop::Enum<enumTestPad>("Pad", kTestPadInfo, &TSample::pad, &TSample::pad, tpI),
            Prop::Boolean("Flag", &TSample::flag, &TSample::flag, true),
            Prop::Byte("Small", &TSample::small, &TSample::small, 7),
            Prop::Float("Amount", &TSample::amount, &TSample::amount),
            Prop::Float("Ratio", &TSample::ratio, &TSample::ratio, 0.0L),
            Prop::String("Secret", &TSample::secret, &TSample::secret).Stored(false),
        });
    return info;
  }
  // Code that holds only a TComponent, as ExpectSameTree does, reaches the property list of the
  // real class through this.
  const TComponentClass& ClassType() const override { return ClassInfo(); }

  int64_t Number() const { return number_; }
  // Setting the value it already has raises no event. The new value is stored before the call, so
  // a handler sees it, and it stays stored if the handler throws. The event is called even when
  // nothing was assigned to it, as when AwkwardTree sets Number first.
  void SetNumber(int64_t value) {
    if (value == number_) return;
    number_ = value;
    onChange_(this);
  }
  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent value) { onChange_ = std::move(value); }
  // Computed from Number at each read: 0 gives "N0", while -1 raises. The writer omits the
  // property in that case, as WritesTheFamiliarShape expects for the smallest int64.
  AnsiString Text() const {
    if (number_ < 0) throw EConvertError("no text for " + IntToStr(number_));
    return "N" + IntToStr(number_);
  }
  // A written form contains a Text line, so reading needs a setter for it; the value is dropped
  // because Number already determines it.
  void IgnoreText(const AnsiString&) {}

  AnsiString caption;
  // These initial values must equal the defaults given in ClassInfo. A property left out of the
  // text keeps what the constructor gave it, so a difference would change the value on a round
  // trip.
  enumTestPad pad = tpI;
  bool flag = true;
  uint8_t small = 7;
  long double amount = 0;
  long double ratio = 0;
  // Published but marked as not stored: WritesTheFamiliarShape fills it and expects no line for
  // it, and ExpectSameTree skips it.
  AnsiString secret;

 private:
  // Private, so that a change has to go through SetNumber and raise the event.
  int64_t number_ = 0;
  TNotifyEvent onChange_;
};

// Constructed during static initialization, before any test runs; without it "object Root:
// TSample" would fail with a class that is not found.
const TClassRegistration kRegisterSample(TSample::ClassInfo());

// A component whose floating-point setter refuses what it cannot hold, as a money amount
// refuses what has no whole roubles.
class TLimited : public TComponent {
 public:
  using TComponent::TComponent;
  static const TComponentClass& ClassInfo() {
    static const TComponentClass info("TLimited", &TComponent::ClassInfo(), &NewComponent<TLimited>,
                                      {
                                          Prop::Float("Limit", &TLimited::Limit, &TLimited::SetLimit),
                                      });
    return info;
  }
  const TComponentClass& ClassType() const override { return ClassInfo(); }

  long double Limit() const { return limit_; }
  // Both refusals come before the assignment, so a refused value leaves limit_ as it was.
  void SetLimit(long double value) {
    // NaN needs its own test: any comparison with it is false, so it would pass the check below
    // and be stored.
    if (std::isnan(value)) throw EConvertError("'NAN' is not a valid integer value");
    // The hundred nines make this message longer than the reader quotes, which
    // LongBadValuesAreCutInMessages relies on to see them cut to 64.
    if (value > 1e200L) throw EConvertError("'" + std::string(100, '9') + "' is too large");
    limit_ = value;
  }

 private:
  long double limit_ = 0;
};

const TClassRegistration kRegisterLimited(TLimited::ClassInfo());

// The owner deletes the component, so callers must not delete what they get. An empty name leaves
// it unnamed, and the form then shows its class alone.
TSample* NewSample(TComponent* owner, std::string_view name) {
  auto* sample = new TSample(owner);
  sample->SetName(name);
  return sample;
}

// Equality that suits a round trip: == would call 0 and -0 the same and a NaN different from
// itself, and both have to come back as they were.
bool SameFloat(long double a, long double b) {
  // Two NaNs match when their signs do. The text is only "nan" or "-nan", so no other bits of a
  // NaN can come back.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
  // The bits of the value: the x87 type's 80, without the padding; the whole of any other.
  constexpr std::size_t kBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
  return std::memcmp(&a, &b, kBytes) == 0;
}

// Two trees match when every component has the same name, class and published values.
void ExpectSameTree(const TComponent& want, const TComponent& got) {
  // A failed ASSERT returns from this call only, so a mismatch in one child ends the comparison of
  // that child and its siblings are still compared.
  ASSERT_EQ(want.Name(), got.Name());
  // Has to hold before the loop: the properties are taken from the class of want and then applied
  // to got.
  ASSERT_EQ(&want.ClassType(), &got.ClassType()) << want.Name();
  for (const TPropInfo* prop : want.ClassType().Properties()) {
    const std::string where = want.Name() + "." + prop->Name();
    // An unstored property such as Secret is not in the text, so the copy has only its initial
    // value.
    if (!prop->IsStored()) continue;
    if (prop->Kind() == TTypeKind::Float) {
      EXPECT_TRUE(SameFloat(prop->GetFloat(want), prop->GetFloat(got))) << where;
    } else if (prop->Kind() == TTypeKind::Method) {
      // Only the name of a handler is in the text; the function itself comes from the table given
      // to the reader, so names are what can be compared.
      EXPECT_EQ(prop->GetMethod(want).Name(), prop->GetMethod(got).Name()) << where;
    } else if (prop->Kind() == TTypeKind::String) {
      // Text raises for a negative Number, in either tree. Skipping it hides no difference in
      // Number, which is compared as a property of its own.
      try {
        EXPECT_EQ(Utf8(prop->GetStr(want)), Utf8(prop->GetStr(got))) << where;
      } catch (const EConvertError&) {  // an unreadable Text
      }
    } else {
      // Integers, bytes, Booleans and enums all come as ordinals, so an enum value without a name
      // is compared too.
      EXPECT_EQ(prop->GetOrd(want), prop->GetOrd(got)) << where;
    }
  }
  // Must stop here on a difference, or the loop would ask got for a child it does not have.
  ASSERT_EQ(want.ComponentCount(), got.ComponentCount()) << want.Name();
  for (int i = 0; i < want.ComponentCount(); ++i) ExpectSameTree(*want.Components(i), *got.Components(i));
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();
// Its negation has the sign bit set and is written "-nan", so the two are separate cases.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// A root with a child for each awkward floating-point value, one of them with a component
// of its own and one unnamed, every property away from its default somewhere.
std::unique_ptr<TSample> AwkwardTree() {
  // Gives 12 components: the root, Child0 to Child8, an unnamed tenth child, and a grandchild
  // under Child0.
  auto root = std::make_unique<TSample>(nullptr);
  root->SetName("Root");
  root->SetNumber(std::numeric_limits<int64_t>::max());
  // Assigned after Number, so the change above does not call it. Whoever reads the tree back needs
  // a handler table with "RootChange" in it, or the read is refused.
  root->SetOnChange(TNotifyEvent([](TComponent*) {}, "RootChange"));
  // The NUL is added as a separate string because a literal would end at it. The "#13" here is
  // three plain characters and must not come back as a carriage return; the quotes have to be
  // doubled in the text, and the control characters need codes.
  root->caption = Ansi("Сумма 'прописью'\r\n\tитог: ") + std::string(1, '\0') + "#13" + std::string(1, '\x1f') + "''";
  root->pad = tpP;
  root->flag = false;
  root->small = 255;
  root->amount = 0.1L;
  // Equal to the default 0 by ==, yet it must be written, or the copy would come back with the
  // sign bit clear and fail SameFloat.
  root->ratio = -0.0L;
  // The first value needs more than a double: near 1e15 doubles are 0.125 apart, so 0.01 would
  // vanish, while the x87 type has steps of about 0.00006.
  const long double amounts[] = {
      1e15L + 0.01L, std::numeric_limits<long double>::denorm_min(), -0.0L, kNaN, -kNaN, kInf,
      -kInf,         std::numeric_limits<long double>::max(),        -1.5L};
  for (std::size_t i = 0; i < std::size(amounts); ++i) {
    TSample* child = NewSample(root.get(), "Child" + std::to_string(i));
    child->amount = amounts[i];
    child->ratio = amounts[i];
    child->small = static_cast<uint8_t>(i);
    // Nine children modulo six give 0 to 5 and then 0 to 2, so every member of the enum appears.
    child->pad = static_cast<enumTestPad>(i % 6);
  }
  // Child0, because children are kept in the order they were made. Its negative Number makes its
  // Text unreadable, which leads ExpectSameTree into its catch.
  auto* first = static_cast<TSample*>(root->Components(0));
  first->SetNumber(std::numeric_limits<int64_t>::min());
  first->caption = "'";
  NewSample(first, "Grandchild")->caption = Ansi("ёЁ№");
  NewSample(root.get(), "")->pad = static_cast<enumTestPad>(200);  // no member: written as a number
  return root;
}

// --- Writing and reading back ---

TEST(FormText, RoundTripKeepsEveryValueAndWritesTheSameText) {
  const std::unique_ptr<TSample> original = AwkwardTree();
  const AnsiString text = WriteComponentText(*original);

  TComponent owner(nullptr);
  // The function may differ from the one in the original, since only the name is compared.
  const THandlerTable handlers{{"RootChange", TNotifyEvent([](TComponent*) {})}};
  TComponent* copy = ReadComponentText(text, &owner, handlers);
  // Checked with ASSERT because the next line takes the first component.
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), copy);
  ExpectSameTree(*original, *copy);
  // Writing the copy again also shows that the same properties are left out and the order is kept,
  // which comparing values alone would not. UTF-8 makes a failure readable.
  EXPECT_EQ(Utf8(WriteComponentText(*copy)), Utf8(text));
}

TEST(FormText, WritesTheFamiliarShape) {
  TSample word(nullptr);
  word.SetName("Word1");
  // The smallest int64 has no positive counterpart, so code that negates it before writing the
  // digits would overflow. It also makes Text raise, which is why Word1 has no Text line below.
  word.SetNumber(std::numeric_limits<int64_t>::min());
  word.SetOnChange(TNotifyEvent([](TComponent*) {}, "Word1Change"));
  word.caption = Ansi("it's\r\nрубль");
  word.pad = tpR;
  word.flag = false;
  word.small = 0;
  // Written in full digits, not with an exponent. The half is exact even in a double, so the
  // expected text does not depend on the long double type.
  word.amount = 1e15L + 0.5L;
  word.secret = "never written";
  NewSample(&word, "Inner")->ratio = kInf;
  // Owned by word and never named, so its header below is "object TSample" without a colon.
  new TSample(&word);

  // Properties come first, in the order of ClassInfo, then the children, two spaces deeper per
  // level. Secret is missing as unstored, and Ratio of Word1 as equal to its default; Small is 0
  // but its default is 7, so it stays.
  EXPECT_EQ(Utf8(WriteComponentText(word)),
            "object Word1: TSample\n"
            "  Number = -9223372036854775808\n"
            "  OnChange = Word1Change\n"
            "  Caption = 'it''s'#13#10'рубль'\n"
            "  Pad = tpR\n"
            "  Flag = False\n"
            "  Small = 0\n"
            "  Amount = 1000000000000000.5\n"
            "  object Inner: TSample\n"
            "    Text = 'N0'\n"
            "    Amount = 0\n"
            "    Ratio = inf\n"
            "  end\n"
            "  object TSample\n"
            "    Text = 'N0'\n"
            "    Amount = 0\n"
            "  end\n"
            "end\n");
}

TEST(FormText, DefaultsEmptyStringsAndUnnamedEventsAreLeftOut) {
  TSample sample(nullptr);
  sample.SetName("S");
  sample.SetOnChange(TNotifyEvent([](TComponent*) {}));  // assigned, but has no name to store
  // Text and Amount have no default to be compared with, so they remain although nothing was set;
  // the empty Caption is dropped.
  EXPECT_EQ(WriteComponentText(sample), "object S: TSample\n  Text = 'N0'\n  Amount = 0\nend\n");
}

// The shortest text of the smallest subnormal: of the x87 80-bit type, of the IEEE 128-bit
// type (AArch64 Linux) and of a double.
constexpr const char* kSmallestSubnormal = std::numeric_limits<long double>::digits == 64    ? "4e-4951"
                                           : std::numeric_limits<long double>::digits == 113 ? "6e-4966"
                                                                                             : "5e-324";

TEST(FormText, SpecialFloatsHaveFixedSpellings) {
  // Each value is checked both ways, to text and back, so a spelling has to be exactly the one the
  // reader turns into the same bits.
  const struct {
    long double value;
    const char* text;
  } cases[] = {{kInf, "inf"},
               {-kInf, "-inf"},
               {kNaN, "nan"},
               {-kNaN, "-nan"},
               {-0.0L, "-0"},
               {0.1L, "0.1"},
               {std::numeric_limits<long double>::denorm_min(), kSmallestSubnormal}};
  TSample sample(nullptr);
  for (const auto& c : cases) {
    sample.amount = c.value;
    EXPECT_EQ(GetPropText(sample, "Amount"), c.text);
    // Overwritten first, so that a SetPropText that changed nothing could not pass.
    sample.amount = 1;
    SetPropText(sample, "Amount", c.text);
    EXPECT_TRUE(SameFloat(sample.amount, c.value)) << c.text;
  }
}

TEST(FormText, ReaderTakesCrlfBlankLinesAndAnyCaseOfKeywordsAndValues) {
  TComponent owner(nullptr);
  std::vector<TComponent*> senders;
  // Records who raised the event, which shows both that Number was set through SetNumber and that
  // the sender is the new root.
  const THandlerTable handlers{{"Changed", TNotifyEvent([&](TComponent* s) { senders.push_back(s); })}};
  // The handler line stands before Number here, the reverse of what the writer does, so setting 42
  // raises the event once. The class is found though its case differs, which makes the cast valid.
  auto* root = static_cast<TSample*>(
      ReadComponentText("\r\nOBJECT Top : TSAMPLE\r\n\r\n   onchange=Changed\r\n  PAD = TPd\r\n  Flag = false\r\n"
                        "  Caption = #1'a'#2\r\n  Number = +42\r\n  Object TSample\r\n  End\r\nEnd\r\n\r\n",
                        &owner, handlers));
  EXPECT_EQ(root->Name(), "Top");
  EXPECT_EQ(root->pad, tpD);
  EXPECT_FALSE(root->flag);
  // The literal is split because a hex escape takes every hex digit after it: "\x01a" would be one
  // character, not two.
  EXPECT_EQ(root->caption,
            "\x01"
            "a\x02");
  EXPECT_EQ(root->Number(), 42);
  EXPECT_EQ(root->ComponentCount(), 1);
  EXPECT_EQ(senders, (std::vector<TComponent*>{root}));  // Number went through its setter
  EXPECT_EQ(root->OnChange().Name(), "Changed");
}

TEST(FormText, ReadingWithoutOwnerLeavesTheRootToTheCaller) {
  // With a null owner nothing else deletes the tree, so the unique_ptr has to take it.
  const std::unique_ptr<TComponent> root(ReadComponentText("object Lone: TSample\nend\n", nullptr));
  EXPECT_EQ(root->Owner(), nullptr);
  EXPECT_EQ(root->Name(), "Lone");
}

// --- Bad form text ---

struct BadForm {
  // A label for the failure messages, since the loop runs all cases in one test.
  const char* fault;
  const char* text;
  // A component's name, or name and property joined by a dot; "form" while no component has been
  // started.
  const char* where;  // "Error reading <where> at line N"
  // Counted from 1. When an 'end' is missing it is the last line present: two lines of text give
  // 2, and an empty text gives 1.
  int line;
  // Only has to occur somewhere after the location, so a case can name just the part that matters.
  const char* detail;
};

const BadForm kBadForms[] = {
    {"empty", "", "form", 1, "'object' expected"},
    {"no header", "objekt Root: TSample\nend\n", "form", 1, "'object' expected"},
    {"truncated", "object Root: TSample\n  Number = 5\n", "Root", 2, "'end' expected"},
    {"missing end", "object Root: TSample\n  object A: TSample\n  end\n", "Root", 3, "'end' expected"},
    {"missing inner end", "object Root: TSample\n  object A: TSample\n    Small = 1\nend\n", "Root", 4,
     "'end' expected"},
    {"unknown class", "object Root: TSample\n  object A: TNoSuch\n  end\nend\n", "A", 2, "Class TNoSuch not found"},
    {"unknown property", "object Root: TSample\n  Colour = 5\nend\n", "Root.Colour", 2,
     "Property Colour does not exist"},
    {"no equals sign", "object Root: TSample\n  Small 5\nend\n", "Root", 2, "'=' expected"},
    {"string for integer", "object Root: TSample\n  Number = 'abc'\nend\n", "Root.Number", 2,
     "the string 'abc' is not a valid integer value"},
    {"integer out of range", "object Root: TSample\n  Number = 9223372036854775808\nend\n", "Root.Number", 2,
     "'9223372036854775808'"},
    {"byte out of range", "object Root: TSample\n  Small = 256\nend\n", "Root.Small", 2, "256 is out of range"},
    {"number for Boolean", "object Root: TSample\n  Flag = 1\nend\n", "Root.Flag", 2, "'1' is not a valid Boolean"},
    {"word for float", "object Root: TSample\n  Amount = 1.5x\nend\n", "Root.Amount", 2, "'1.5x'"},
    {"float overflow", "object Root: TSample\n  Amount = 1e99999\nend\n", "Root.Amount", 2, "'1e99999'"},
    {"bad enum member", "object Root: TSample\n  Pad = tpX\nend\n", "Root.Pad", 2,
     "'tpX' is not a member of enumTestPad"},
    {"unquoted string", "object Root: TSample\n  Caption = abc\nend\n", "Root.Caption", 2, "abc"},
    {"unterminated string", "object Root: TSample\n  Caption = 'it''s\nend\n", "Root.Caption", 2, "'it''s"},
    {"bad char code", "object Root: TSample\n  Caption = 'a'#256\nend\n", "Root.Caption", 2, "#256"},
    {"blank between parts", "object Root: TSample\n  Caption = 'a' #13\nend\n", "Root.Caption", 2, "'a' #13"},
    {"duplicate name", "object Root: TSample\n  object A: TSample\n  end\n  object a: TSample\n  end\nend\n", "a", 4,
     "A component named a already exists"},
    {"invalid name", "object Root: TSample\n  object 2A: TSample\n  end\nend\n", "2A", 2, "'2A'"},
    {"root name taken in owner", "object Existing: TSample\nend\n", "Existing", 1,
     "A component named Existing already exists"},
    {"unknown handler", "object Root: TSample\n  OnChange = Nobody\nend\n", "Root.OnChange", 2, "'Nobody'"},
    {"text after the end", "object Root: TSample\nend\nobject More: TSample\nend\n", "Root", 3,
     "text after the final end"},
    {"no class name", "object Root:\nend\n", "Root", 1, "a class name is expected after ':'"},
    {"string for enum", "object Root: TSample\n  Pad = 'tpR'\nend\n", "Root.Pad", 2,
     "the string 'tpR' is not a member of enumTestPad"},
    {"char code for Boolean", "object Root: TSample\n  Flag = #84\nend\n", "Root.Flag", 2,
     "the string #84 is not a valid Boolean value"},
    {"float the setter refuses", "object Root: TLimited\n  Limit = nan\nend\n", "Root.Limit", 2,
     "the value nan is refused: 'NAN' is not a valid integer value"},
};

TEST(FormText, BadFormsRaiseNamingTheLineAndPropertyAndLeaveTheOwnerAlone) {
  for (const BadForm& bad : kBadForms) {
    TComponent owner(nullptr);
    // Serves twice: it is the name one of the forms collides with, and it is what must remain in
    // the owner after each refusal.
    TSample* existing = NewSample(&owner, "Existing");
    try {
      ReadComponentText(bad.text, &owner);
      ADD_FAILURE() << bad.fault << ": no error";
    } catch (const EReadError& e) {
      const std::string head =
          std::string("Error reading ") + bad.where + " at line " + std::to_string(bad.line) + ": ";
      // The location has to open the message, so it is compared as a prefix, while the detail is
      // searched for.
      EXPECT_EQ(e.Message().substr(0, head.size()), head) << bad.fault;
      EXPECT_NE(e.Message().find(bad.detail), std::string::npos) << bad.fault << ": " << e.what();
    }
    // One component means that a tree half built when the error came was removed from the owner
    // again.
    ASSERT_EQ(owner.ComponentCount(), 1) << bad.fault;
    EXPECT_EQ(owner.Components(0), existing) << bad.fault;
    EXPECT_EQ(existing->ComponentCount(), 0) << bad.fault;
  }
}

TEST(FormText, TheBadEnumMessageReadsInFull) {
  TComponent owner(nullptr);
  try {
    ReadComponentText("object Word1: TSample\n  Number = 1\n  Flag = False\n  Pad = wpX\nend\n", &owner);
    ADD_FAILURE() << "no error";
  } catch (const EReadError& e) {
    // Compared whole, unlike the table above, so the punctuation and the order of the parts are
    // fixed as well.
    EXPECT_STREQ(e.what(), "Error reading Word1.Pad at line 4: 'wpX' is not a member of enumTestPad");
  }
}

TEST(FormText, LongBadValuesAreCutInMessages) {
  // 100002 characters of an enum name; the message is to keep the first 64 and add "...".
  const std::string digits = "tp" + std::string(100000, '9');
  // The opening quote, 63 letters and both halves of the doubled quote make the 66 characters the
  // message keeps.
  const std::string quotes = "'" + std::string(63, 'a') + "''" + std::string(100, 'b');  // never closed
  // This is 1e250: a double can hold it, so it parses as a number, and only SetLimit, which stops
  // at 1e200, refuses it.
  const std::string big = "1" + std::string(250, '0');  // within a double's range, beyond the limit
  std::string codes;
  for (int i = 0; i < 100; ++i) codes += "#84";
  struct Case {
    std::string line;
    std::string message;
  };
  const Case kCases[] = {
      {"Pad = " + digits,
       "Error reading Root.Pad at line 2: '" + digits.substr(0, 64) + "...' is not a member of enumTestPad"},
      // The doubled quote that straddles the cut is kept whole.
      {"Caption = " + quotes,
       "Error reading Root.Caption at line 2: Invalid string constant: " + quotes.substr(0, 66) + "..."},
      // Values quoted without quotes of their own: codes given for a Boolean, a float refused.
      {"Flag = " + codes,
       "Error reading Root.Flag at line 2: the string " + codes.substr(0, 64) + "... is not a valid Boolean value"},
      {"Limit = " + big, "Error reading Root.Limit at line 2: the value " + big.substr(0, 64) + "... is refused: '" +
                             std::string(64, '9') + "...' is too large"},
      // A string for a number, cut inside its quotes, is closed again.
      {"Number = '" + std::string(100, 'a') + "'", "Error reading Root.Number at line 2: the string '" +
                                                       std::string(63, 'a') + "...' is not a valid integer value"},
  };
  for (const Case& c : kCases) {
    try {
      // Limit is published by TLimited alone; the other lines name properties of TSample.
      const std::string cls = c.line.starts_with("Limit") ? "TLimited" : "TSample";
      std::unique_ptr<TComponent> root(ReadComponentText("object Root: " + cls + "\n  " + c.line + "\nend\n", nullptr));
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      // The whole message is compared, so text left beyond the cut would fail it.
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// Names and lines the reader cannot take are cut in its messages as values are: a form with a
// name of megabytes must not make a message of megabytes.
TEST(FormText, LongNamesAndLinesAreCutInMessages) {
  // A name of 1048576 characters, used in turn as a component, property and class name and as a
  // stray line.
  const std::string name = std::string(1 << 20, 'N');
  const std::string cut = std::string(64, 'N') + "...";
  struct Case {
    std::string form;
    std::string message;
  };
  // The location is cut as one string: "Root." takes 5 of the 64 characters and leaves 59 for the
  // property. Later in the same message the name stands alone and keeps all 64.
  const Case kCases[] = {
      {"object " + name + ": TSample\n  Bad = 1\nend\n",
       "Error reading " + cut + " at line 2: Property Bad does not exist"},
      {"object Root: TSample\n  " + name + " = 1\nend\n",
       "Error reading Root." + std::string(59, 'N') + "... at line 2: Property " + cut + " does not exist"},
      {"object Root: " + name + "\nend\n", "Error reading Root at line 1: Class " + cut + " not found"},
      {"object Root: TSample\n  " + name + "\nend\n", "Error reading Root at line 2: '=' expected in " + cut},
      {"object Root: TSample\nend\n" + name + "\n", "Error reading Root at line 3: text after the final end: " + cut},
      {"object Root: TSample\n  object " + name + ": TSample\n  end\n  object " + name + ": TSample\n  end\nend\n",
       "Error reading " + cut + " at line 4: A component named " + cut + " already exists"},
  };
  for (const Case& c : kCases) {
    try {
      std::unique_ptr<TComponent> root(ReadComponentText(c.form, nullptr));
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// Whatever a handler raises while a form is read comes out as the reader's error, and the
// owner keeps only what it had.
TEST(FormText, AHandlerThatRaisesFailsTheReadNamingTheComponentAndLine) {
  // One handler raises a standard exception, one a plain int that has no message to quote, and one
  // the library's abort; the reader has to turn all three into EReadError.
  const THandlerTable handlers{
      {"Runtime", TNotifyEvent([](TComponent*) { throw std::runtime_error("handler gave up"); })},
      {"Strange", TNotifyEvent([](TComponent*) { throw 42; })},
      {"Aborts", TNotifyEvent([](TComponent*) { Abort(); })},
  };
  struct Case {
    const char* handler;
    const char* message;
  };
  constexpr Case kCases[] = {
      {"Runtime", "Error reading Inner.Number at line 5: handler gave up"},
      {"Strange", "Error reading Inner.Number at line 5: an exception of unknown type"},
      {"Aborts", "Error reading Inner.Number at line 5: Operation aborted"},
  };
  for (const Case& c : kCases) {
    TComponent owner(nullptr);
    TSample* existing = NewSample(&owner, "Existing");
    const std::string text = std::string("object Root: TSample\n  object Inner: TSample\n    OnChange = ") + c.handler +
                             "\n\n    Number = 5\n  end\nend\n";
    try {
      ReadComponentText(text, &owner, handlers);
      ADD_FAILURE() << c.handler << ": no error";
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // Root and Inner both existed when the handler raised, and neither may stay behind.
    ASSERT_EQ(owner.ComponentCount(), 1) << c.handler;
    EXPECT_EQ(owner.Components(0), existing) << c.handler;
  }
}

// The same form with each kind of line end: the same tree, and the same line in an error.
TEST(FormText, LfCrAndCrLfEachEndOneLine) {
  const std::vector<std::string> lines = {"object Root: TSample", "  Number = 7", "",   "  object Kid: TSample",
                                          "    Pad = tpX",        "  end",        "end"};
  for (const std::string ending : {"\n", "\r", "\r\n"}) {
    std::string text;
    for (const std::string& line : lines) text += line + ending;
    try {
      ReadComponentText(text, nullptr);
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), "Error reading Kid.Pad at line 5: 'tpX' is not a member of enumTestPad");
    }
    // The text contains a single X, the one in tpX, so this turns the bad value into tpR and
    // leaves the rest alone.
    std::replace(text.begin(), text.end(), 'X', 'R');
    const std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    ASSERT_EQ(read->ComponentCount(), 1);
    EXPECT_EQ(GetPropText(*read, "Number"), "7");
    EXPECT_EQ(GetPropText(*read->Components(0), "Pad"), "tpR");
  }
  // LF then CR is two line ends, not one.
  try {
    ReadComponentText("object Root: TSample\n\r  Pad = tpX\nend\n", nullptr);
    ADD_FAILURE() << "no error";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Error reading Root.Pad at line 3: 'tpX' is not a member of enumTestPad");
  }
}

// A chain of components, each owning the next, depth levels in all.
std::unique_ptr<TComponent> Chain(int depth) {
  auto root = std::make_unique<TComponent>(nullptr);
  TComponent* last = root.get();
  // The root is level 1, so the names start at L2 and the number in a name is the level: the first
  // component beyond a limit of 256 is L257.
  for (int level = 2; level <= depth; ++level) {
    last = new TComponent(last);
    last->SetName(std::string("L").append(std::to_string(level)));
  }
  return root;
}

TEST(FormText, WriterAndReaderShareOneNestingLimit) {
  // Exactly at the limit both writing and reading must succeed; one level more must fail in the
  // writer, so that it never produces a form its own reader refuses.
  const std::unique_ptr<TComponent> deepest = Chain(kMaxFormDepth);
  const AnsiString text = WriteComponentText(*deepest);
  const std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
  EXPECT_EQ(WriteComponentText(*read), text);

  const std::unique_ptr<TComponent> tooDeep = Chain(kMaxFormDepth + 1);
  try {
    WriteComponentText(*tooDeep);
    ADD_FAILURE() << "wrote a tree too deep to read";
  } catch (const EWriteError& e) {
    EXPECT_STREQ(e.what(), "Cannot write L257: components nested more than 256 levels deep");
  }
  const std::unique_ptr<TComponent> far = Chain(100000);  // the writer stops where the limit is
  EXPECT_THROW(WriteComponentText(*far), EWriteError);
}

TEST(FormText, NestingIsBoundedSoADeepFormCannotExhaustTheStack) {
  const auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "object TComponent\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
  };
  std::unique_ptr<TComponent> ok(ReadComponentText(nested(256), nullptr));
  TComponent owner(nullptr);
  try {
    ReadComponentText(nested(100000), &owner);
    ADD_FAILURE() << "no error";
  } catch (const EReadError& e) {
    // An unnamed component is given by its class in the location.
    EXPECT_STREQ(e.what(), "Error reading TComponent at line 257: components nested more than 256 levels deep");
  }
  EXPECT_EQ(owner.ComponentCount(), 0);
}

// A form holds at most 100000 components, counted at any depth with the root: the next one
// is refused at its own line, before it is made, and the owner stays as it was.
TEST(FormText, AFormOfMoreComponentsThanTheLimitIsRefusedAtTheFirstOneTooMany) {
  // A root holding `children` empty components, the last of them holding `grandchildren`.
  const auto form = [](int children, int grandchildren) {
    std::string text = "object Root: TComponent\n";
    for (int i = 1; i < children; ++i) text += "  object TComponent\n  end\n";
    text += "  object Last: TComponent\n";
    for (int i = 0; i < grandchildren; ++i) text += "    object TComponent\n    end\n";
    return text + "  end\nend\n";
  };
  struct Case {
    int children;
    int grandchildren;
    // Null when the form is within the limit and has to be read.
    const char* error;
  };
  const Case kCases[] = {
      {99999, 0, nullptr},
      {50000, 49999, nullptr},
      {100000, 0, "Error reading Last at line 200000: more than 100000 components in one form"},
      {50000, 50000, "Error reading TComponent at line 199999: more than 100000 components in one form"},
      {200000, 0, "Error reading TComponent at line 200000: more than 100000 components in one form"},
  };
  for (const Case& c : kCases) {
    TComponent owner(nullptr);
    try {
      ReadComponentText(form(c.children, c.grandchildren), &owner);
      EXPECT_EQ(c.error, nullptr) << c.children << " " << c.grandchildren;
      EXPECT_EQ(owner.ComponentCount(), 1);
    } catch (const EReadError& e) {
      // A case that should have been read has no message; the word "read" then makes the mismatch
      // show the error that came instead.
      EXPECT_STREQ(e.what(), c.error ? c.error : "read") << c.children << " " << c.grandchildren;
      EXPECT_EQ(owner.ComponentCount(), 0);
    }
  }
}

TEST(FormText, WriterAndReaderShareOneComponentLimit) {
  TComponent root(nullptr);
  root.SetName("Root");
  auto* inner = new TComponent(&root);
  // Adds 99998 components, which with the root and inner make exactly 100000. The next one, named
  // Extra, is the first too many.
  for (int i = 2; i < 100000; ++i) new TComponent(inner);
  const AnsiString text = WriteComponentText(root);
  const std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
  EXPECT_EQ(read->Components(0)->ComponentCount(), 99998);

  (new TComponent(inner))->SetName("Extra");
  try {
    WriteComponentText(root);
    ADD_FAILURE() << "wrote a form too large to read";
  } catch (const EWriteError& e) {
    EXPECT_STREQ(e.what(), "Cannot write Extra: more than 100000 components in one form");
  }
}

TEST(FormText, SpecialFloatSpellingsAreReadWithoutReadingPastTheValue) {
  // The value is the last thing in the buffer: nothing terminates it.
  for (const char* value : {"nan", "inf", "-inf", "-nan"}) {
    const std::string text = std::string("object TSample\n  Amount = ") + value + "\nend";
    // Allocated at exactly the length of the text with no terminator, so a parser that needs one
    // would run off the end of the block, where a memory checker can notice it.
    const std::unique_ptr<char[]> exact(new char[text.size()]);
    std::memcpy(exact.get(), text.data(), text.size());
    std::unique_ptr<TComponent> read(ReadComponentText(std::string_view(exact.get(), text.size()), nullptr));
    EXPECT_EQ(GetPropText(*read, "Amount"), value);
  }
}

// --- Form files ---

class FormFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
    // result is the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "form_file_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  // Links are removed themselves, not what they point to.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The order of a directory listing is unspecified, so a test that expects more than one name
  // sorts the result first.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.push_back(entry.path().filename());
    return names;
  }

  // Binary, so that line ends and NUL bytes come back unchanged. A file that cannot be opened
  // gives an empty string.
  static std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
};

TEST_F(FormFile, WritesAndReadsBackATree) {
  const std::unique_ptr<TSample> original = AwkwardTree();
  const std::filesystem::path path = dir_ / "main.sfm";
  WriteComponentFile(path, *original);
  EXPECT_EQ(Contents(path), WriteComponentText(*original));
  // The form is the only entry, so no temporary file was left beside it.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"main.sfm"}));

  TComponent owner(nullptr);
  TComponent* copy = ReadComponentFile(path, &owner, {{"RootChange", TNotifyEvent([](TComponent*) {})}});
  ExpectSameTree(*original, *copy);
}

TEST_F(FormFile, WritingReplacesTheOldFile) {
  const std::filesystem::path path = dir_ / "main.sfm";
  TSample sample(nullptr);
  sample.SetName("First");
  WriteComponentFile(path, sample);
  sample.SetName("Second");
  WriteComponentFile(path, sample);
  EXPECT_EQ(Contents(path), WriteComponentText(sample));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"main.sfm"}));
}

// A file size limit makes the write fail half-way, as a full disk would.
TEST_F(FormFile, AFailedWriteLeavesTheOldFileIntact) {
  const std::filesystem::path path = dir_ / "main.sfm";
  TSample sample(nullptr);
  sample.SetName("Old");
  WriteComponentFile(path, sample);
  const std::string old = Contents(path);

  // 64 KiB of caption cannot fit under the limit of 4096 bytes set below, so the save has to fail
  // after it has begun writing.
  sample.caption = std::string(64 * 1024, 'x');
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered; a process may raise that again up to the hard one without
  // privileges.
  small.rlim_cur = 4096;
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is ignored, the
  // write fails with an error instead, and the save can report it.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is only noted here and checked after the limit is restored, because the limit holds
  // for the whole process, the test's own output to a file included.
  bool failed = false;
  try {
    WriteComponentFile(path, sample);
  } catch (const EWriteError&) {
    failed = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(failed);
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"main.sfm"}));  // no temporary left behind
}

TEST_F(FormFile, MissingPlacesRaiseNamingThePath) {
  TSample sample(nullptr);
  const std::filesystem::path nowhere = dir_ / "no" / "such.sfm";
  try {
    WriteComponentFile(nowhere, sample);
    ADD_FAILURE() << "wrote into a missing directory";
  } catch (const EWriteError& e) {
    EXPECT_NE(e.Message().find(nowhere.string()), std::string::npos) << e.what();
  }
  TComponent owner(nullptr);
  try {
    ReadComponentFile(nowhere, &owner);
    ADD_FAILURE() << "read a missing file";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find(nowhere.string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(owner.ComponentCount(), 0);
}

// Nothing but a regular file of a size a form can have is read, and nothing waits: a FIFO
// without a writer or a device without end is refused at once.
// A save names the step that failed, and never puts a form in place of what is not a file.
TEST_F(FormFile, SavingNamesTheFailedStepAndReplacesOnlyRegularFiles) {
  TSample sample(nullptr);
  // Returns the message of the refusal; a save that wrongly succeeds gives "no error", which then
  // fails the comparison.
  const auto message = [&](const std::filesystem::path& path) {
    try {
      WriteComponentFile(path, sample);
    } catch (const EWriteError& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  const std::filesystem::path nowhere = dir_ / "no" / "such.sfm";
  // The message speaks of creating a file in the directory because a save first writes a new file
  // beside the target and then renames it, so the directory matters, not only the target.
  EXPECT_EQ(message(nowhere), "Cannot write file " + nowhere.string() + ": cannot create a new file in " +
                                  (dir_ / "no").string() + ": No such file or directory");
  // /proc has its files but takes no new ones: the error is that of creating one.
  if (std::filesystem::exists("/proc/version")) {
    EXPECT_EQ(message("/proc/version"),
              "Cannot write file /proc/version: cannot create a new file in /proc: No such file or directory");
  }
  const std::filesystem::path fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir_ / "sub");
  for (const auto& path : {fifo, dir_ / "sub"}) {
    EXPECT_EQ(message(path), "Cannot write file " + path.string() + ": it is not a regular file");
  }
  // The refusal must come before anything is moved over the path, so the FIFO and the directory
  // are still what they were.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "sub"));
  std::vector<std::string> entries = Entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"pipe", "sub"}));  // no temporary left behind
}

TEST_F(FormFile, WhatIsNotAFormFileIsRefusedWithTheReason) {
  const std::filesystem::path fifo = dir_ / "pipe.sfm";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path huge = dir_ / "huge.sfm";
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, kMaxFormFileSize + 1);  // sparse: costs no disk
  struct Case {
    std::filesystem::path path;
    const char* reason;
  };
  // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so without a
  // check of the file type first this test would hang.
  const Case kCases[] = {
      {dir_, "it is a directory, not a form file"},
      {"/dev/zero", "it is a device, not a form file"},
      {fifo, "it is a FIFO, not a form file"},
      {huge, "larger than a form file may be (67108864 bytes)"},
  };
  for (const Case& c : kCases) {
    TComponent owner(nullptr);
    try {
      ReadComponentFile(c.path, &owner);
      ADD_FAILURE() << c.path << ": read";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), "Cannot read file " + c.path.string() + ": " + c.reason);
    }
    EXPECT_EQ(owner.ComponentCount(), 0);
  }
  // The limit itself is allowed. The file is all zero bytes, so it is the parser that refuses it
  // now, not the size check.
  std::filesystem::resize_file(huge, kMaxFormFileSize);  // at the limit it is read, and found no form
  EXPECT_THROW(ReadComponentFile(huge, nullptr), EReadError);
}

// The largest form file the reader takes, made of empty components only: the reader stops at
// the component limit instead of building millions of them.
TEST_F(FormFile, AFileOfEmptyComponentsAtTheSizeLimitIsRefused) {
  const std::filesystem::path path = dir_ / "empty.sfm";
  {
    // The enclosing block ends the stream's life, so everything is written and closed before the
    // size is checked and the file is read.
    std::ofstream out(path, std::ios::binary);
    const std::string child = "object TComponent\nend\n";
    out << "object TComponent\n";
    // Starts at 18, the length of the root's header, and keeps 4 bytes for the last "end". Each
    // child takes 22 bytes, so about three million fit into the 67108864 allowed.
    for (std::size_t size = 18; size + child.size() + 4 <= kMaxFormFileSize; size += child.size()) out << child;
    out << "end\n";
  }
  // Within the size limit, so the refusal below can come only from the number of components.
  ASSERT_LE(std::filesystem::file_size(path), kMaxFormFileSize);
  try {
    delete ReadComponentFile(path, nullptr);
    ADD_FAILURE() << "read";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Error reading TComponent at line 200000: more than 100000 components in one form");
  }
}

TEST_F(FormFile, AFileWithCrLineEndsReadsLineByLine) {
  const std::filesystem::path path = dir_ / "mac.sfm";
  std::ofstream(path, std::ios::binary) << "object Root: TSample\r  Number = 3\r  Pad = tpT\rend\r";
  const std::unique_ptr<TComponent> read(ReadComponentFile(path, nullptr));
  EXPECT_EQ(GetPropText(*read, "Number"), "3");
  EXPECT_EQ(GetPropText(*read, "Pad"), "tpT");
}

// Saving replaces the contents, not the file's standing: its mode, its owner, and a link to it.
TEST_F(FormFile, SavingKeepsTheModeTheOwnerAndSymbolicLinks) {
  TSample sample(nullptr);
  sample.SetName("Saved");
  const std::filesystem::path path = dir_ / "private.sfm";
  std::ofstream(path) << "old";
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // Only root can give a file to another user, so the check of the owner is left out for anyone
  // else.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  WriteComponentFile(path, sample);
  // The word struct is needed, because the function stat hides the type of the same name.
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask keeps the set-id and sticky bits as well, so an added one would show.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
  }
  EXPECT_EQ(Contents(path), WriteComponentText(sample));

  // A relative link into a subdirectory, and a link to that link.
  std::filesystem::create_directory(dir_ / "real");
  const std::filesystem::path target = dir_ / "real" / "form.sfm";
  std::ofstream(target) << "old";
  // A relative target is resolved from the directory of the link, not from the working directory,
  // so a save has to do the same.
  std::filesystem::create_symlink("real/form.sfm", dir_ / "link.sfm");
  std::filesystem::create_symlink("link.sfm", dir_ / "second.sfm");
  for (const char* link : {"link.sfm", "second.sfm"}) {
    // A different caption for each link, so the contents left by the first save cannot satisfy the
    // check of the second.
    sample.caption = link;
    WriteComponentFile(dir_ / link, sample);
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / link)) << link;
    EXPECT_EQ(Contents(target), WriteComponentText(sample)) << link;
  }
  std::vector<std::string> entries = Entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"link.sfm", "private.sfm", "real", "second.sfm"}));
}

// In a directory anyone may write to but only owners may remove from (/tmp), a link is
// followed only when it belongs to the saver or to the directory's owner, as the system's own
// protection of such links has it: else anyone could plant a link at the name a form is saved
// under and have the saver overwrite, or create, a file of theirs elsewhere. Only root can
// give a link another owner, so the fixture needs it.
TEST_F(FormFile, ALinkPlantedByAnotherUserInASharedDirectoryIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link that belongs to someone else";
  const std::filesystem::path shared = dir_ / "shared";
  std::filesystem::create_directory(shared);
  // Set with chmod because the umask would take bits from the mode given at creation. The leading
  // 1 is the sticky bit, which the rule on links depends on.
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const std::filesystem::path victim = dir_ / "victim.sfm";
  std::ofstream(victim) << "victim's own";
  struct Case {
    const char* name;
    std::filesystem::path target;
  };
  // One link leads to a file that exists and one to a name that does not, since following the
  // first would overwrite and following the second would create.
  const Case kCases[] = {{"to_existing.sfm", victim}, {"to_new.sfm", dir_ / "created.sfm"}};
  TSample sample(nullptr);
  for (const Case& c : kCases) {
    const std::filesystem::path link = shared / c.name;
    std::filesystem::create_symlink(c.target, link);
    // lchown changes the link itself; chown would follow it and change the victim instead.
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
    try {
      WriteComponentFile(link, sample);
      ADD_FAILURE() << c.name << ": saved through the link";
    } catch (const EWriteError& e) {
      EXPECT_EQ(e.Message(), "Cannot write file " + link.string() + ": the symbolic link " + link.string() +
                                 " in a shared directory belongs to someone else: Permission denied");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.name;
  }
  EXPECT_EQ(Contents(victim), "victim's own");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "created.sfm"));

  // The saver's own link (here also the directory owner's) is followed as anywhere else.
  const std::filesystem::path own = shared / "own.sfm";
  std::filesystem::create_symlink(victim, own);
  WriteComponentFile(own, sample);
  EXPECT_EQ(Contents(victim), WriteComponentText(sample));
  // The foreign links are still in place and no temporary file was left, neither by the refused
  // saves nor by the one that went through.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(shared)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"own.sfm", "to_existing.sfm", "to_new.sfm"}));
}

// The names of the files created in a directory, as inotify reports them.
class CreationWatch {
 public:
  // Names are collected from the moment the watch is made, so it must exist before the save it is
  // to observe. Reads do not block; waiting is left to poll in Created.
  explicit CreationWatch(const std::filesystem::path& dir) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0 || ::inotify_add_watch(fd_, dir.c_str(), IN_CREATE) < 0) throw std::runtime_error("no inotify");
  }
  ~CreationWatch() { ::close(fd_); }
  // A copy would close the same descriptor a second time.
  CreationWatch(const CreationWatch&) = delete;
  CreationWatch& operator=(const CreationWatch&) = delete;

  // The names created since the last call, waiting up to timeoutMs for the first.
  std::vector<std::string> Created(int timeoutMs) {
    std::vector<std::string> names;
    pollfd ready{fd_, POLLIN, 0};
    // Both a timeout and a failed poll give an empty list, so callers that must see a file have to
    // ask again.
    if (::poll(&ready, 1, timeoutMs) <= 0) return names;
    // Aligned because the bytes are read as inotify_event structures. Events that do not fit stay
    // queued for the next call.
    alignas(inotify_event) char buffer[4096];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    // Events vary in length: a fixed header, then len bytes of name padded with NULs. The step
    // therefore has to add len, and the name ends at its first NUL. A failed read gives -1 and the
    // loop does not run.
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0) names.emplace_back(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return names;
  }

 private:
  int fd_;
};

// A watcher that stats each file created in the directory, as another local user watching
// with inotify could open it, sees no temporary with more access than the private old file.
TEST_F(FormFile, ANewFileIsNeverOpenToMoreThanTheOldOneWhileItIsWritten) {
  const std::filesystem::path path = dir_ / "private.sfm";
  std::ofstream(path) << "old";
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  TSample sample(nullptr);
  // A longer text keeps the new file in being longer, which gives the watcher more time to see it
  // before the rename.
  sample.caption = std::string(64 * 1024, 'x');
  CreationWatch watch(dir_);
  std::atomic<bool> saving{true};
  // Collects the permission bits of all files seen. Only the watcher writes it, and it is read
  // after the join, so it need not be atomic.
  mode_t widest = 0;
  std::thread watcher([&] {
    while (saving) {
      // The short timeout lets the loop look at saving again even when nothing is created.
      for (const std::string& name : watch.Created(10)) {
        struct stat info {};
        // The file may have been renamed already, so a failed stat is simply passed over; 200
        // saves give many chances to catch one.
        if (::stat((dir_ / name).c_str(), &info) == 0) widest |= info.st_mode & 0777;
      }
    }
  });
  // Fixed for the whole process, so that a file made with the usual 0666 would appear as 0644 and
  // be caught whatever umask the test was started with.
  const mode_t mask = ::umask(022);
  for (int i = 0; i < 200; ++i) WriteComponentFile(path, sample);
  ::umask(mask);
  saving = false;
  watcher.join();
  // Removes the owner's read and write bits: 0644 would leave 0044 and fail.
  EXPECT_EQ(widest & ~mode_t{0600}, 0u) << std::oct << widest;
}

// The new file is made with less access than the old one may have, even none; the old mode
// comes back whole before the rename.
TEST_F(FormFile, SavingKeepsAnyOldModeEvenOneWithoutWriteAccess) {
  TSample sample(nullptr);
  const std::filesystem::path path = dir_ / "form.sfm";
  for (const mode_t mode : {0000, 0400, 0444, 0664, 0666, 0700}) {
    // Removed first, because a file left with mode 0400 could not be opened for writing by an
    // ordinary user.
    std::filesystem::remove(path);
    std::ofstream(path) << "old";
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    sample.caption = std::to_string(mode);
    WriteComponentFile(path, sample);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
    // Without the owner's read bit only root can read the file, so the contents are compared just
    // where the test can open it.
    if ((mode & 0400) != 0 || ::geteuid() == 0) {
      EXPECT_EQ(Contents(path), WriteComponentText(sample)) << std::oct << mode;
    }
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"form.sfm"});
}

// A save that dies before its rename leaves its new file; the next save of the same form
// removes such files, and only those: a save still running holds a lock on its own, and
// names that merely look alike are left.
TEST_F(FormFile, TheNextSaveRemovesTheFilesOfSavesThatDied) {
  const std::filesystem::path path = dir_ / "main.sfm";
  const auto touch = [&](const std::string& name) { std::ofstream(dir_ / name) << "partial"; };
  touch("main.sfm.tmpAAAAAAAAAAAA");  // a dead save's
  touch("main.sfm.tmpBBBBBBBBBBBB");  // a running save's, locked below
  const std::vector<std::string> kept = {"main.sfm.tmpBBBBBBBBBBBB",     "main.sfm.tmpCCCCCCCCCCC",
                                         "main.sfm.tmpDDDDDDDDDDDD.bak", "other.sfm.tmpEEEEEEEEEEEE",
                                         "main.sfm.tmpFFFFFFFFFFF-",     "main.sfmXtmpGGGGGGGGGGGG",
                                         "main.sfm.tmpHHHHHHHHHHHH",     "main.sfm.tmpIIIIIIIIIIII"};
  // Entry 0 was made above; 6 and 7 are made below as a directory and a link, so only 1 to 5 are
  // plain files here.
  for (std::size_t i = 1; i < 6; ++i) touch(kept[i]);
  std::filesystem::create_directory(dir_ / "main.sfm.tmpHHHHHHHHHHHH");
  // Points at the file that the save removes. The link has to stay even so, and Entries lists it
  // although its target is gone.
  std::filesystem::create_symlink("main.sfm.tmpAAAAAAAAAAAA", dir_ / "main.sfm.tmpIIIIIIIIIIII");
  const int running = ::open((dir_ / kept[0]).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(running, 0);
  // An flock belongs to the open descriptor, so the save, which opens the file anew, meets a
  // conflict even within the same process. The descriptor must stay open until the save is done.
  ASSERT_EQ(::flock(running, LOCK_EX), 0);

  TSample sample(nullptr);
  sample.SetName("Saved");
  WriteComponentFile(path, sample);
  ::close(running);
  std::vector<std::string> entries = Entries();
  std::sort(entries.begin(), entries.end());
  // Everything in kept plus the form itself; the file ending in A is the only one that should have
  // gone.
  std::vector<std::string> want = kept;
  want.push_back("main.sfm");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(entries, want);
  EXPECT_EQ(Contents(path), WriteComponentText(sample));
}

// The same with real saves, each killed as soon as its new file appears: the next save
// clears what they leave.
TEST_F(FormFile, SavesKilledMidWayLeaveNothingAfterTheNextSave) {
  const std::filesystem::path path = dir_ / "main.sfm";
  TSample sample(nullptr);
  // 4 MiB, so that writing takes long enough for the signal to arrive before the rename.
  sample.caption = std::string(4 << 20, 'x');
  CreationWatch watch(dir_);
  for (int round = 0; round < 5; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it runs neither the rest of the test nor TearDown, which
    // would delete the directory under the parent.
    if (child == 0) {
      WriteComponentFile(path, sample);
      ::_exit(0);
    }
    // Waits until the child has created its new file; a timeout gives an empty list and the wait
    // goes on.
    while (watch.Created(5000).empty()) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped its locks are released, so the next save can tell that its file is
    // dead. The status is not checked, since the child may have finished before the signal came.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
  const std::size_t left = Entries().size();
  sample.caption = "last";
  WriteComponentFile(path, sample);
  EXPECT_EQ(Entries(), std::vector<std::string>{"main.sfm"}) << left << " files before the last save";
  EXPECT_EQ(Contents(path), WriteComponentText(sample));
}

// Saves of one path from many threads at once: each succeeds, a reader meanwhile always
// finds one of the forms whole, and what is left is one of them, with no temporary file
// beside it.
TEST_F(FormFile, ConcurrentSavesOfOnePathLeaveOneWholeForm) {
  constexpr int kThreads = 8;
  constexpr int kSaves = 100;
  const std::filesystem::path path = dir_ / "shared.sfm";
  std::vector<std::unique_ptr<TSample>> forms;
  std::vector<std::string> texts;
  for (int i = 0; i < kThreads; ++i) {
    forms.push_back(std::make_unique<TSample>(nullptr));
    forms.back()->SetName(std::string("Form").append(std::to_string(i)));
    // From 1000 letters a to 8000 letters h: both length and letter differ, so a file mixed from
    // two saves would match none of the texts.
    forms.back()->caption = std::string(static_cast<std::size_t>(1000 * (i + 1)), static_cast<char>('a' + i));
    texts.push_back(WriteComponentText(*forms.back()));
  }
  // The file must exist before the reader starts, or a missing file would be counted as a torn
  // one.
  WriteComponentFile(path, *forms.front());
  std::atomic<int> failures{0};
  std::atomic<int> torn{0};
  std::atomic<bool> saving{true};
  std::thread reader([&] {
    while (saving) {
      try {
        delete ReadComponentFile(path, nullptr);
      } catch (const EReadError&) {
        // Counted instead of asserted, and caught here because an exception that leaves a thread
        // ends the program.
        ++torn;
      }
    }
  });
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // The index is captured by value, as the loop goes on changing it. Each thread saves its own
    // form, so no tree is shared between writers.
    threads.emplace_back([&, i] {
      for (int n = 0; n < kSaves; ++n) {
        try {
          WriteComponentFile(path, *forms[static_cast<std::size_t>(i)]);
        } catch (const EWriteError&) {
          ++failures;
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  // Cleared only after all writers have ended, so the reader runs through the whole of the saving.
  saving = false;
  reader.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_NE(std::find(texts.begin(), texts.end(), Contents(path)), texts.end());
  EXPECT_EQ(Entries(), std::vector<std::string>{"shared.sfm"});
}

// Forms read on many threads while another thread registers classes: every read finds its
// classes, and each class registered is found once it is.
TEST(FormThreads, FormsReadWhileClassesAreRegistered) {
  constexpr int kReaders = 8;
  constexpr int kClasses = 300;
  // Registered classes are found again by address, so they must outlive the test and never move:
  // hence static, and a deque, which leaves its elements in place when it grows.
  static std::deque<TComponentClass> added;
  // On a repeated run in one process the deque still holds the earlier classes, so the names
  // continue from 300 instead of being registered twice.
  const std::size_t first = added.size();
  // All classes are built before any thread starts, so the readers can use the deque without a
  // lock while only the registry changes.
  for (int i = 0; i < kClasses; ++i) {
    added.emplace_back("TThreaded" + std::to_string(first + static_cast<std::size_t>(i)), &TSample::ClassInfo(),
                       &NewComponent<TSample>, std::vector<TPropInfo>{});
  }
  std::atomic<bool> done{false};
  std::atomic<int> failures{0};
  std::vector<std::thread> readers;
  for (int r = 0; r < kReaders; ++r) {
    readers.emplace_back([&] {
      const std::string text = "object Root: TSample\n  Number = 5\n  object Kid: TLimited\n  end\nend\n";
      while (!done) {
        const std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
        if (read->ComponentCount() != 1 || GetClass("TSample") != &TSample::ClassInfo()) ++failures;
        // The last class to be registered, so this lookup runs against the registrations. Found or
        // not, either answer is right here, and the result is ignored.
        GetClass(added.back().ClassName());
      }
    });
  }
  for (std::size_t i = first; i < added.size(); ++i) {
    RegisterClass(added[i]);
    // Right after its registration a class has to be found, and found as this very object.
    if (GetClass(added[i].ClassName()) != &added[i]) ++failures;
  }
  // Set after the last registration, so the readers overlap all of them.
  done = true;
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(failures, 0);
}

}  // namespace
