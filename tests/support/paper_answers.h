#pragma once

#include <ostream>
#include <vector>

#include "app/paper_flow.h"

namespace kaznel::testing {

// What a dialog's controls give back when they hold what `fields` hold: OK pressed with no
// change.
inline PaperAnswer AnswerOf(const std::vector<PaperField>& fields) {
  PaperAnswer answer;
  for (const PaperField& field : fields) {
    if (field.kind != PaperFieldKind::Note) answer.push_back({field.id, field.number, field.text});
  }
  return answer;
}

// The answer of `asker`'s dialog for `question` set to `choice`.
inline PaperAnswer AnswerFor(PaperQuestion question, PaperAsker asker, const PaperChoice& choice) {
  return AnswerOf(PaperFields(question, asker, choice));
}

}  // namespace kaznel::testing

namespace kaznel {

// Prints a value as {id, number, "text"} so that a failing comparison is readable.
inline void PrintTo(const PaperFieldValue& value, std::ostream* os) {
  *os << "{" << static_cast<int>(value.id) << ", " << value.number << ", \"" << value.text << "\"}";
}

}  // namespace kaznel
