/*
 * Runs one paper command in the order Start, then any number of Refill calls, then Finish, keeping
 * each command's choice in choices_ between the calls. Every dialog is built from the choice
 * currently offered for its command, and only Finish stores a new one. Refusals are shown through
 * the MessageService and reported to the face as nullopt.
 */
#include "app/paper_flow.h"

#include "app/messages.h"
#include "app/paper_requests.h"

namespace kaznel {

PaperFlow::PaperFlow(PaperAsker asker, MessageService& messages)
    : asker_(asker), messages_(messages), choices_(asker) {}

void PaperFlow::Show(const Message& box) { messages_.ShowMessage(box.text, box.style, box.title); }

// Fields come from the face's offer for this question. The OK and Cancel texts keep PaperForm's
// defaults.
PaperForm PaperFlow::FormOf(PaperQuestion question, const PaperChoice& choice) const {
  PaperForm form;
  form.question = question;
  form.caption = PaperCaption(question);
  form.fields = PaperFields(question, asker_, choice);
  return form;
}

PaperChoice PaperFlow::Answered(PaperQuestion question, const PaperSources& sources,
                                const PaperAnswer& answer) {
  // The answer is laid over the choice offered now, so a field the answer lacks keeps its
  // remembered value. For a worksheet, Offer may first move the title to the new default. Values
  // are applied in the dialog's field order, and a repeated id is applied each time, so its last
  // value wins.
  PaperChoice choice = choices_.Offer(question, sources.defaultTitle);
  // Only what the dialog offers is read: a face cannot set what it was not asked.
  for (const PaperField& field : PaperFields(question, asker_, choice)) {
    for (const PaperFieldValue& value : answer) {
      if (value.id == field.id) SetPaperField(choice, value.id, value.number, value.text);
    }
  }
  // The result is checked but not stored; only Finish stores it.
  return CheckedPaperChoice(choice);
}

std::optional<PaperForm> PaperFlow::Start(PaperQuestion question, const PaperSources& sources) {
  // Only a worksheet can be refused before its dialog; the refusal's box is shown in place of the
  // dialog.
  if (question == PaperQuestion::Worksheet) {
    if (const auto refusal = WorksheetRefusal(sources.formulas)) {
      Show(*refusal);
      return std::nullopt;
    }
  }
  return FormOf(question, choices_.Offer(question, sources.defaultTitle));
}

PaperForm PaperFlow::Refill(PaperQuestion question, const PaperSources& sources,
                            const PaperAnswer& answer) {
  // Refill never remembers anything, so cancelling after a refill leaves the stored choice
  // unchanged.
  return FormOf(question, Answered(question, sources, answer));
}

std::optional<PaperJob> PaperFlow::Finish(PaperQuestion question, const PaperSources& sources,
                                          const PaperAnswer& answer) {
  // The choice is remembered before the title check below, so a refused worksheet title is still
  // offered the next time.
  const PaperChoice choice = choices_.Remember(question, Answered(question, sources, answer));
  const std::vector<Formula>& list = sources.formulas.Entries();
  switch (question) {
    case PaperQuestion::Export: {
      PaperPicture picture;
      picture.formulas = PaperFormulasOf(list, &sources.plotter);
      picture.withList = choice.withList;
      picture.style.blackAndWhite = choice.blackAndWhite;
      picture.scale = choice.scale;
      picture.type = choice.imageType;
      return picture;
    }
    case PaperQuestion::Print: {
      PaperPrint print;
      print.formulas = PaperFormulasOf(list, &sources.plotter);
      print.options.unitMillimetres = choice.unitMillimetres;
      print.options.withList = choice.withList;
      print.options.style.blackAndWhite = choice.blackAndWhite;
      // The printed page is headed as a worksheet is: title, date and a line for a name.
      print.options.title = choices_.PrintedTitle(sources.defaultTitle);
      print.options.date = sources.date;
      print.paper = choice.paper;
      return print;
    }
    case PaperQuestion::Worksheet: {
      // An empty check function means every character prints; an empty result lets the worksheet
      // through.
      if (const std::string unprintable =
              sources.unprintable ? sources.unprintable(choice.title) : std::string();
          !unprintable.empty()) {
        Show(messages::UnprintableTitle(unprintable));
        return std::nullopt;
      }
      PaperWorksheet worksheet;
      // A worksheet asks about every formula of the list, whether its curve shows or not.
      worksheet.formulas = PaperFormulasOf(list);
      worksheet.options.title = choice.title;
      worksheet.options.date = sources.date;
      worksheet.options.blackAndWhite = choice.blackAndWhite;
      worksheet.options.withWorking = choice.withWorking;
      worksheet.options.paper = choice.paper;
      return worksheet;
    }
  }
  // This is reached only for a question outside the enumerators.
  return std::nullopt;
}

}  // namespace kaznel
