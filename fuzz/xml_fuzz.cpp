// XML parser: any bytes either parse or raise XmlParseError; whatever parses
// must serialise to markup that parses again, and copy equal to the original.

#include "rt/xml/Xml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// libFuzzer's default of 4 KB never reaches the shapes that cost the most:
// elements with tens of thousands of attributes or namespace declarations.
// A -max_len given on the command line still wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0)
            return 0;
    }
    static std::vector<char*> arguments;
    static char maxLen[] = "-max_len=1048576";
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, maxLen);
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the settings, so that every combination is explored.
    rt::Xml::Settings settings;
    settings.ignoreComments = (data[0] & 1) != 0;
    settings.ignoreProcessingInstructions = (data[0] & 2) != 0;
    settings.ignoreWhitespace = (data[0] & 4) != 0;
    settings.prettyPrinting = (data[0] & 8) != 0;
    const QByteArrayView text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    rt::XmlPtr x;
    try {
        x = rt::Xml::parseUtf8(text, settings);
    } catch (const rt::XmlParseError&) {
        return 0;
    }
    const QString markup = x->toXMLString(settings);
    if (!x->copy()->equals(*x))
        std::abort();
    try {
        rt::Xml::parse(markup, settings);
    } catch (const rt::XmlParseError&) {
        // A top-level text written out is text again; anything else must parse.
        if (x->isElement())
            std::abort();
    }
    return 0;
}
