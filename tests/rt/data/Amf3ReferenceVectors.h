#pragma once

// AMF3 encodings produced once by two independent AMF3 implementations (MIT
// licensed packages from the npm registry, run outside this repository) for
// the values that Amf3Test.cpp builds under the same names. Each vector was
// also checked against the format rules by hand; the types those packages
// encode wrongly (typed objects in one, integers of four bytes, vectors and
// dictionaries in the other) are not taken from them.

namespace amf3vectors {

struct Vector {
    const char* name;
    const char* hex;
    // Byte-exact both ways. Otherwise the encoder made other valid choices
    // (doubles for integral numbers, repeated texts inline): decoding must
    // give the expected value, whose own encoding then differs.
    bool exact;
};

inline constexpr Vector REFERENCE[] = {
    {"int_0", "0400", true},
    {"int_127", "047f", true},
    {"int_128", "048100", true},
    {"int_16383", "04ff7f", true},
    {"int_16384", "04818000", true},
    {"int_2097151", "04ffff7f", true},
    {"int_2097152", "0480c08000", true},
    {"int_max29", "04bfffffff", true},
    {"int_min29", "04c0808000", true},
    {"int_minus1", "04ffffffff", true},
    {"int_over29", "0541b0000000000000", true},
    {"int_under29", "05c1b0000001000000", true},
    {"double_1_5", "053ff8000000000000", true},
    {"double_neg_0_1", "05bfb999999999999a", true},
    {"double_1e300", "057e37e43c8800759c", true},
    {"double_inf", "057ff0000000000000", true},
    {"str_empty", "0601", true},
    {"str_ascii", "060b68656c6c6f", true},
    {"str_cjk", "062be59f8ee5b882e5b9bfe692adefbc8ce4bda0e5a5bd", true},
    {"str_emoji", "060d61f09f988062", true},
    {"array_constants", "09090101000302", true},
    {"array_string_ref", "090501060b68656c6c6f0600", true},
    {"object_dynamic", "0a0b0103610401036206037801", true},
    {"object_refs", "0a0b0109726566310a0105696404010109726566320a0201", true},
    {"date_epoch", "08010000000000000000", true},
    {"date_refs", "09050108014278bcfe5687b0000802", true},
    {"array_mixed", "0907074b6579060b56616c756501040104020403", true},
    {"nested", "0a0b01096c6973740905010a01096e616d65060361010a0102060362010b7469746c65060de59f8ee5b88201", true},
    {"bytearray", "0c070102ff", true},
    {"astro_typed_person", "0a2325636f6d2e6578616d706c652e506572736f6e096e616d650761676506054c6905403e000000000000",
     false},
    {"astro_sealed_anonymous", "0a3301036103620363053ff0000000000000060378060378", false},
    {"astro_date", "08014278bcfe5687b000", false},
    {"astro_xml", "0b113c613e623c2f613e", false},
    {"astro_xml_document", "07113c613e623c2f613e", false},
    {"astro_string_cjk", "0619e59f8ee5b882e5b9bfe692ad", false},
};

} // namespace amf3vectors
