/*
 * Produces sample report figures as an XML text. A request without a region gets one entity per
 * region, and one that names a region gets that region's cities. The constructor's handler logs
 * the region asked for, empty when none was given, and leaves the document to answer.
 */
#include "devserver/ReportDataDestination.h"

#include "rt/xml/Xml.h"

namespace devserver {

namespace {
struct Region {
    const char* name;
    const char* cities[3];
};

const Region REGIONS[] = {
    {"华北", {"北京", "天津", "石家庄"}}, {"华东", {"上海", "杭州", "南京"}}, {"华南", {"广州", "深圳", "厦门"}},
    {"华中", {"武汉", "长沙", "郑州"}},   {"西南", {"成都", "重庆", "昆明"}}, {"西北", {"西安", "兰州", "银川"}},
};

// Sales fall in 40 to 129 and cost in 20 to 69; seed 1 gives 40 + 37 = 77 and 20 + 23 = 43. The
// month follows the row's position, starting at 1.
void addEntity(const rt::XmlPtr& data, const QString& name, int index, int seed)
{
    const rt::XmlPtr entity = rt::Xml::createElement(QStringLiteral("entity"));
    entity->setAttribute(QStringLiteral("region"), name);
    entity->setAttribute(QStringLiteral("month"), QString::number(index + 1) + QStringLiteral("月"));
    // Steady sample figures, different per row.
    entity->setAttribute(QStringLiteral("sales"), QString::number(40 + (seed * 37) % 90));
    entity->setAttribute(QStringLiteral("cost"), QString::number(20 + (seed * 23) % 50));
    data->appendChild(entity);
}
} // namespace

ReportDataDestination::ReportDataDestination(DestinationRegistry& destinations)
{
    destinations.add(NAME, OPERATION, [this](const rt::ValueList& arguments, Session&) {
        const rt::Value context = arguments.empty() ? rt::Value::null() : arguments.front();
        const rt::Value region = context.isObject() ? context.get(QStringLiteral("region")) : rt::Value();
        m_requests << (region.isNullish() ? QString() : region.toString());
        return rt::Value(answer(context));
    });
}

QString ReportDataDestination::answer(const rt::Value& context)
{
    const rt::XmlPtr result = rt::Xml::createElement(QStringLiteral("result"));
    const rt::XmlPtr data = rt::Xml::createElement(QStringLiteral("data"));
    result->appendChild(data);
    const rt::Value named = context.isObject() ? context.get(QStringLiteral("region")) : rt::Value();
    if (named.isNullish()) {
        int i = 0;
        for (const Region& region : REGIONS) {
            addEntity(data, QString::fromUtf8(region.name), i, i + 1);
            ++i;
        }
    } else {
        int r = 0;
        for (const Region& region : REGIONS) {
            // Counted before the name test so that r is the region's place in the table, not the
            // number of matches. It spaces the seeds by three: the first region's cities use 3, 4
            // and 5, the second's 6, 7 and 8. A name that matches no region leaves data empty.
            ++r;
            if (QString::fromUtf8(region.name) != named.toString())
                continue;
            for (int c = 0; c < 3; ++c)
                addEntity(data, QString::fromUtf8(region.cities[c]), c, r * 3 + c);
        }
    }
    return result->toXMLString();
}

} // namespace devserver
