#pragma once
// The wrapped routines: one entry point per class and sequence, each taking a source
// and a target file name. Nothing in the program calls them. A source that cannot be
// read or a target that cannot be written raises (EFileOpenError, EWrappedWriteError)
// once the instance and its handle are gone; an existing target then stays as it was.
#include <string>

#include "text/wrapped/wrapped_classes.h"
#include "text/wrapped/wrapped_transfer.h"

using TWrappedRoutine = void (*)(const std::string& source, const std::string& target);

// Texts: opened, or loaded as UTF-8; written as UTF-8.
inline constexpr TWrappedRoutine WrappedTextOpen = TransferOpened<TWrappedText>;
inline constexpr TWrappedRoutine WrappedTextLoad = TransferLoaded<TWrappedText>;
inline constexpr TWrappedRoutine WrappedUpperCaseOpen = TransferOpened<TWrappedUpperCase>;
inline constexpr TWrappedRoutine WrappedUpperCaseLoad = TransferLoaded<TWrappedUpperCase>;
inline constexpr TWrappedRoutine WrappedLowerCaseOpen = TransferOpened<TWrappedLowerCase>;
inline constexpr TWrappedRoutine WrappedLowerCaseLoad = TransferLoaded<TWrappedLowerCase>;
inline constexpr TWrappedRoutine WrappedCyrillicToLatinOpen = TransferOpened<TWrappedCyrillicToLatin>;
inline constexpr TWrappedRoutine WrappedCyrillicToLatinLoad = TransferLoaded<TWrappedCyrillicToLatin>;
inline constexpr TWrappedRoutine WrappedGreekToLatinOpen = TransferOpened<TWrappedGreekToLatin>;
inline constexpr TWrappedRoutine WrappedGreekToLatinLoad = TransferLoaded<TWrappedGreekToLatin>;
inline constexpr TWrappedRoutine WrappedMorseCodeOpen = TransferOpened<TWrappedMorseCode>;
inline constexpr TWrappedRoutine WrappedMorseCodeLoad = TransferLoaded<TWrappedMorseCode>;

// Markup documents: opened and written whole, or loaded as UTF-8 and written as plain text.
inline constexpr TWrappedRoutine WrappedDocumentOpen = TransferOpened<TWrappedDocument>;
inline constexpr TWrappedRoutine WrappedDocumentLoadPlain = TransferLoadedPlain<TWrappedDocument>;
inline constexpr TWrappedRoutine WrappedDocumentWithoutCommentsOpen = TransferOpened<TWrappedDocumentWithoutComments>;
inline constexpr TWrappedRoutine WrappedDocumentWithoutCommentsLoadPlain =
    TransferLoadedPlain<TWrappedDocumentWithoutComments>;
inline constexpr TWrappedRoutine WrappedDocumentWithoutCodeOpen = TransferOpened<TWrappedDocumentWithoutCode>;
inline constexpr TWrappedRoutine WrappedDocumentWithoutCodeLoadPlain = TransferLoadedPlain<TWrappedDocumentWithoutCode>;
inline constexpr TWrappedRoutine WrappedDecodedReferencesOpen = TransferOpened<TWrappedDecodedReferences>;
inline constexpr TWrappedRoutine WrappedDecodedReferencesLoadPlain = TransferLoadedPlain<TWrappedDecodedReferences>;
inline constexpr TWrappedRoutine WrappedNonAsciiReferencesOpen = TransferOpened<TWrappedNonAsciiReferences>;
inline constexpr TWrappedRoutine WrappedNonAsciiReferencesLoadPlain = TransferLoadedPlain<TWrappedNonAsciiReferences>;
inline constexpr TWrappedRoutine WrappedPercentDecodedOpen = TransferOpened<TWrappedPercentDecoded>;
inline constexpr TWrappedRoutine WrappedPercentDecodedLoadPlain = TransferLoadedPlain<TWrappedPercentDecoded>;

// Line breaks, percent-encoding and markup removal: opened only.
inline constexpr TWrappedRoutine WrappedCrLfOpen = TransferOpened<TWrappedCrLf>;
inline constexpr TWrappedRoutine WrappedLfOpen = TransferOpened<TWrappedLf>;
inline constexpr TWrappedRoutine WrappedCrOpen = TransferOpened<TWrappedCr>;
inline constexpr TWrappedRoutine WrappedNlOpen = TransferOpened<TWrappedNl>;
inline constexpr TWrappedRoutine WrappedFormFeedOpen = TransferOpened<TWrappedFormFeed>;
inline constexpr TWrappedRoutine WrappedNextLineOpen = TransferOpened<TWrappedNextLine>;
inline constexpr TWrappedRoutine WrappedLineSeparatorOpen = TransferOpened<TWrappedLineSeparator>;
inline constexpr TWrappedRoutine WrappedParagraphSeparatorOpen = TransferOpened<TWrappedParagraphSeparator>;
inline constexpr TWrappedRoutine WrappedVerticalTabOpen = TransferOpened<TWrappedVerticalTab>;
inline constexpr TWrappedRoutine WrappedPercentEncodedOpen = TransferOpened<TWrappedPercentEncoded>;
inline constexpr TWrappedRoutine WrappedMarkupRemovedOpen = TransferOpened<TWrappedMarkupRemoved>;
