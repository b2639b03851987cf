// Fuzzes the XML reader. The first byte picks the source: bit 0x80 keeps
// spaces; the rest modulo 7 gives 0 = a narrow string source, 1 = a file with
// encoding detection, 2-6 = a file with the encoding forced to (value - 2).
// The rest of the input is the text. The entity coder must also round-trip
// it, and a string source and a single-byte file of the same bytes (read by
// different paths) must give the same elements, as must a string whose second
// half comes as buffered text.
#include "FuzzScratchFile.h"
#include "framework/foundation/XMLParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Plix;

namespace {

// Everything the reader reports, as one text.
std::string Trace(XMLParser& parser, size_t limit)
{
    std::string out;
    XMLElement e;
    size_t count = 0;
    while (parser.NextElement(&e)) {
        out += std::to_string(e.mType) + "|" + e.mSection + "|" + e.mValue + "|" + e.mInstruction;
        for (auto& it : e.mAttributeIteratorList)
            out += "|" + it->first + "=" + it->second;
        out += "\n";
        if (++count > limit)
            abort();
    }
    return out + parser.GetErrorText() + "@" + std::to_string(parser.GetCurrentLineNum());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1 << 20))
        return 0;
    uint8_t mode = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    XMLParser parser;
    parser.mPreserveSpaces = (mode & 0x80) != 0;
    int source = (mode & 0x7F) % 7;
    if (source == 0) {
        parser.SetStringSource(text);
    } else {
        if (source >= 2)
            parser.SetEncodingType(source - 2);
        if (!parser.OpenFile(WriteFuzzScratchFile(data + 1, size - 1)))
            abort();
    }

    XMLElement element;
    size_t count = 0;
    while (parser.NextElement(&element)) {
        XMLElement copy(element);
        for (auto& it : copy.mAttributeIteratorList) {
            if (copy.mAttributes.find(it->first) == copy.mAttributes.end())
                abort();
        }
        if (++count > 4 * size + 16) // every element reads at least one character
            abort();
    }
    // The reader goes on calmly after a failure.
    parser.NextElement(&element);

    XMLParser fromString, fromFile;
    fromString.mPreserveSpaces = fromFile.mPreserveSpaces = parser.mPreserveSpaces;
    fromString.SetStringSource(text);
    fromFile.SetEncodingType(XMLParser::ASCII);
    if (!fromFile.OpenFile(WriteFuzzScratchFile(data + 1, size - 1)))
        abort();
    if (Trace(fromString, 4 * size + 16) != Trace(fromFile, 4 * size + 16))
        abort();

    // The string cut in two, its second part given as buffered text once the
    // first element is read: read after all of the first part, so as the whole.
    XMLParser whole, split;
    whole.mPreserveSpaces = split.mPreserveSpaces = parser.mPreserveSpaces;
    const size_t cut = text.size() / 2;
    whole.SetStringSource(text);
    split.SetStringSource(text.substr(0, cut));
    XMLElement first, firstSplit;
    // A first tag read whole from the first part leaves both readers alike.
    if (whole.NextElement(&first) && first.mType != XMLElement::TYPE_ELEMENT && split.NextElement(&firstSplit) &&
        first.mType == firstSplit.mType && first.mValue == firstSplit.mValue) {
        split.AddBufferedText(text.substr(cut));
        if (Trace(whole, 4 * size + 16) != Trace(split, 4 * size + 16))
            abort();
    }

    if (XMLDecodeString(XMLEncodeString(text)) != text)
        abort();
    std::wstring wide(text.begin(), text.end());
    if (XMLDecodeString(XMLEncodeString(wide)) != wide)
        abort();
    return 0;
}
