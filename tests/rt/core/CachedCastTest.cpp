/*
 * Checks a caching cast against the plain one by running both on objects of several classes, with
 * interface parts at differing offsets, over repeated rounds.
 */
#include "rt/core/CachedCast.h"

#include <gtest/gtest.h>

namespace {

// Interfaces reached through virtual bases, at offsets that differ by class.
struct INamed {
    virtual ~INamed() = default;
    virtual QString name() const = 0;
};
// Virtual inheritance makes the place of INamed depend on the complete class, so an offset learned
// from one class cannot serve another.
struct ISized : virtual INamed {
    virtual int size() const = 0;
};

class Plain : public rt::Object {};
class Named : public rt::Object, public virtual INamed {
public:
    QString name() const override { return QStringLiteral("named"); }
};
class Sized : public rt::Object, public virtual ISized {
public:
    QString name() const override { return QStringLiteral("sized"); }
    int size() const override { return 3; }
};
// The padding gives this base a size of its own, which sets the layout of Padded apart from that
// of Sized.
struct IOther {
    virtual ~IOther() = default;
    double padding[3] = {};
};
class Padded : public Plain, public IOther, public virtual ISized {
public:
    QString name() const override { return QStringLiteral("padded"); }
    int size() const override { return 5; }
};

// Each cast, repeated on objects of alternating classes, answers what
// dynamic_cast does: the same object part, or none.
TEST(CachedCast, AnswersAsDynamicCastForEveryClassAndPart)
{
    // Classes recur with others in between, and the empty value and the number must give no object
    // at all.
    const std::vector<rt::Value> values = {
        rt::Value(rt::make<Plain>()),
        rt::Value(rt::make<Named>()),
        rt::Value(rt::make<Sized>()),
        rt::Value(rt::make<Padded>()),
        rt::Value(rt::make<Named>()),
        rt::Value(),
        rt::Value(3),
        rt::Value(rt::make<Padded>()),
        rt::Value(rt::make<Sized>()),
    };
    // Later rounds repeat casts already answered, so remembered results are compared too.
    for (int round = 0; round < 3; ++round) {
        for (const rt::Value& v : values) {
            EXPECT_EQ(rt::cachedAs<INamed>(v), v.as<INamed>());
            EXPECT_EQ(rt::cachedAs<ISized>(v), v.as<ISized>());
            // Padded implements ISized but does not derive from Sized, so this cast must give null
            // for it.
            EXPECT_EQ(rt::cachedAs<Sized>(v), v.as<Sized>());
            if (const auto named = rt::cachedAs<INamed>(v)) {
                EXPECT_FALSE(named->name().isEmpty());
                // The result shares the object's ownership.
                EXPECT_EQ(named.use_count(), v.toObject().use_count());
            }
        }
    }
}

} // namespace
