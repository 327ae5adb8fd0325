#include "render/paper_canvas.h"

namespace kaznel {

const char* FaceFamily(PaperFace face) {
  switch (face) {
    case PaperFace::Gothic:
      return "System";
    case PaperFace::Mincho:
      return "ＭＳ 明朝";
  }
  return "System";
}

const char* CssFontFamilies(PaperFace face) {
  // The desktop's names first, then the faces they stand for on a free system, so that a
  // reader without any of them still gets a face of the right kind.
  switch (face) {
    case PaperFace::Gothic:
      return "'System', 'IPAPGothic', 'Noto Sans CJK JP', sans-serif";
    case PaperFace::Mincho:
      return "'ＭＳ 明朝', 'IPAMincho', 'Noto Serif CJK JP', serif";
  }
  return "sans-serif";
}

}  // namespace kaznel
