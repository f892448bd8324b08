// cli/conversion.h — the options struct of a conversion, filled from the command's settings
// through the core's set_option, and a converter that holds it.
//
//   sumtext::cli::Filled<sumtext::MoneyOptions> filled(settings, probe);   // UsageError for a bad value
//   sumtext::money("12.5", filled.Get());
//
// The core names, reads and checks every value; the command only says which option it was.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "sumtext/options.h"
#include "sumtext/parse.h"
#include "sumtext/sumtext.h"

namespace sumtext::cli {

template <typename Options>
class Filled {
 public:
  // Sets every option given, in order, and then calls probe(options) once: what the core
  // refuses of the options together (a unit with a gender, a noun short of a form) is found
  // there, before any input is read. Both raise UsageError naming the option to blame: the
  // last given without which the options pass, or else the first that makes them fail.
  template <typename Probe>
  Filled(const Settings& settings, Probe probe) : settings_(settings) {
    options_ = Set(settings_.Values().size());
    try {
      probe(options_);
    } catch (const sumtext::Error& e) {
      if (e.kind() != sumtext::ErrorKind::invalid_argument) return;
      if (const Settings::Value* culprit = Culprit(probe)) settings_.Reject(*culprit, Spelled(e));
      FirstRefused(probe);
      throw UsageError(FromUtf8(settings_.GetEncoding(), Spelled(e)));
    }
  }
  Filled(const Filled&) = delete;
  Filled& operator=(const Filled&) = delete;

  const Options& Get() const noexcept { return options_; }

 private:
  // The options with the first `count` values given set, but the one at skip.
  Options Set(std::size_t skip, std::size_t count = static_cast<std::size_t>(-1)) const {
    Options options;
    const auto values = settings_.Values().first(std::min(count, settings_.Values().size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i == skip || values[i].def->option.empty()) continue;  // the command's own
      try {
        sumtext::set_option(options, values[i].def->option, values[i].utf8);
      } catch (const sumtext::Error& e) {
        settings_.Reject(values[i], Spelled(e));
      }
    }
    return options;
  }

  // The last value given without which the probe passes, or nullptr.
  template <typename Probe>
  const Settings::Value* Culprit(Probe probe) const {
    const auto values = settings_.Values();
    for (std::size_t i = values.size(); i-- > 0;) {
      try {
        probe(Set(i));
        return &values[i];
      } catch (const sumtext::Error&) {
      }
    }
    return nullptr;
  }

  // When no one value is to blame, as two are refused each alone: the first value that, set
  // in the order given, makes the options refused, with the refusal of the options up to it.
  template <typename Probe>
  void FirstRefused(Probe probe) const {
    const auto values = settings_.Values();
    for (std::size_t count = 1; count <= values.size(); ++count) {
      try {
        probe(Set(values.size(), count));
      } catch (const sumtext::Error& e) {
        if (e.kind() == sumtext::ErrorKind::invalid_argument) settings_.Reject(values[count - 1], Spelled(e));
      }
    }
  }

  // The core's message with the options it names as the command spells them: "--noun-forms".
  static std::string Spelled(const sumtext::Error& e) { return e.spelled("--", '-'); }

  Settings settings_;  // the text options view its values
  Options options_;
};

}  // namespace sumtext::cli
