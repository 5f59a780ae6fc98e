#pragma once
// The 23 wrapped classes. The first twelve also load a source in a given encoding; of
// those, the last six take it as a markup document.
#include "platform/case_mapping.h"
#include "text/markup/text_converters.h"
#include "text/wrapped/wrapped_class.h"
#include "text/wrapped/wrapped_conversions.h"

using TWrappedText = TWrappedLoading<KeepText>;
using TWrappedUpperCase = TWrappedLoading<UTF8UpperCase>;
using TWrappedLowerCase = TWrappedLoading<UTF8LowerCase>;
using TWrappedCyrillicToLatin = TWrappedLoading<CyrillicToLatin>;
using TWrappedGreekToLatin = TWrappedLoading<GreekToLatin>;
using TWrappedMorseCode = TWrappedLoading<MorseCode>;

using TWrappedDocument = TWrappedLoading<DocumentAsLoaded>;
using TWrappedDocumentWithoutComments = TWrappedLoading<DocumentWithoutComments>;
using TWrappedDocumentWithoutCode = TWrappedLoading<DocumentWithoutCommentsOrCode>;
using TWrappedDecodedReferences = TWrappedLoading<ReferencesDecoded>;
using TWrappedNonAsciiReferences = TWrappedLoading<ConvertTextB>;
using TWrappedPercentDecoded = TWrappedLoading<ConvertTextC>;

using TWrappedCrLf = TWrappedOpening<WithLineBreaksOf<lbCRLF>>;
using TWrappedLf = TWrappedOpening<WithLineBreaksOf<lbLF>>;
using TWrappedCr = TWrappedOpening<WithLineBreaksOf<lbCR>>;
using TWrappedNl = TWrappedOpening<WithLineBreaksOf<lbNL>>;
using TWrappedFormFeed = TWrappedOpening<WithLineBreaksOf<lbFF>>;
using TWrappedNextLine = TWrappedOpening<WithLineBreaksOf<lbNEL>>;
using TWrappedLineSeparator = TWrappedOpening<WithLineBreaksOf<lbLS>>;
using TWrappedParagraphSeparator = TWrappedOpening<WithLineBreaksOf<lbPS>>;
using TWrappedVerticalTab = TWrappedOpening<WithLineBreaksOf<lbVT>>;
using TWrappedPercentEncoded = TWrappedOpening<ConvertTextD>;
using TWrappedMarkupRemoved = TWrappedOpening<ConvertTextE>;
