#include "level/LevelFileReader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "level/LevelFields.h"

// The text is read as a stream of parse events, straight into the records: no document tree is
// built. Where a key is given twice the last one counts, as it would in a parsed document, so a
// record's values are held until the record closes and only then read, in its table's order.

namespace {

using Json = nlohmann::json;
using Warnings = std::vector<std::string>;

std::string Describe(const Json& value) {
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "an array";
    return value.dump();
}

std::string Join(const std::string& path, const char* key) {
    return path.empty() ? key : path + "." + key;
}

std::string ItemPath(std::size_t index) {
    return std::string(LevelFields::itemsKey) + "[" + std::to_string(index) + "]";
}

// Where a value sits; spelled out only for a message.
struct Place {
    // Empty for the level's own values.
    std::optional<std::size_t> item;
    bool inTransform = false;

    std::string Text() const {
        std::string text = item ? ItemPath(*item) : "";
        return inTransform ? Join(text, LevelFields::transformKey) : text;
    }
};

std::string Expected(const std::string& path, const char* kind, const Json& found) {
    return path + ": expected " + kind + ", found " + Describe(found);
}

bool TryRead(const Json& value, float& target) {
    if (!value.is_number() || std::abs(value.get<double>()) > FLT_MAX)
        return false;
    target = static_cast<float>(value.get<double>());
    return true;
}

bool TryRead(const Json& value, int& target) {
    // Through double, so 3.0 counts as the integer it is.
    if (!value.is_number())
        return false;
    double number = value.get<double>();
    if (number != std::trunc(number) || number < INT_MIN || number > INT_MAX)
        return false;
    target = static_cast<int>(number);
    return true;
}

bool TryRead(const Json& value, bool& target) {
    if (!value.is_boolean())
        return false;
    target = value.get<bool>();
    return true;
}

bool TryRead(Json& value, std::string& target) {
    if (!value.is_string())
        return false;
    target = std::move(value.get_ref<std::string&>());
    return true;
}

template <class T>
constexpr const char* expectedKind = nullptr;
template <>
constexpr const char* expectedKind<float> = "a number";
template <>
constexpr const char* expectedKind<int> = "a 32-bit integer";
template <>
constexpr const char* expectedKind<bool> = "true or false";
template <>
constexpr const char* expectedKind<std::string> = "a string";

// Reads values into one record's fields as they come. A value of the wrong type leaves the
// field's default and is held for its warning until the record closes; a later value for the
// same key replaces it either way.
template <class Record, std::size_t count>
class RecordFields {
public:
    using Fields = std::array<LevelFields::Field<Record>, count>;

    explicit RecordFields(const Fields& fields) : fields_(fields) {
        for (std::size_t i = 0; i < count; ++i) keys_[i] = fields[i].key;
    }

    // The field `key` names; none for a key the record does not have.
    std::optional<std::size_t> FieldOf(std::string_view key) const {
        for (std::size_t i = 0; i < count; ++i)
            if (key == keys_[i])
                return i;
        return std::nullopt;
    }

    void Read(std::size_t field, Json& value, Record& record) {
        std::visit(
            [&](auto member) {
                static const Record defaults{};
                if (TryRead(value, record.*member)) {
                    wrong_[field].reset();
                } else {
                    record.*member = defaults.*member;
                    wrong_[field] = std::move(value);
                }
            },
            fields_[field].member);
    }

    // Reports the values of the wrong type in the table's order, then forgets them.
    void Report(const Place& place, Warnings& warnings) {
        for (std::size_t i = 0; i < count; ++i)
            if (wrong_[i])
                std::visit(
                    [&](auto member) {
                        using T = std::remove_cvref_t<decltype(std::declval<Record>().*member)>;
                        warnings.push_back(Expected(Join(place.Text(), fields_[i].key),
                                                    expectedKind<T>, *wrong_[i]) +
                                           "; the default is kept");
                    },
                    fields_[i].member);
        Clear();
    }

    void Clear() { wrong_ = {}; }

private:
    const Fields& fields_;
    std::array<std::string_view, count> keys_;
    std::array<std::optional<Json>, count> wrong_;
};

// Receives nlohmann's parse events. Values that fill no field are skipped whole, however deep.
class LevelEvents {
public:
    bool null() { return Scalar(Json(nullptr)); }
    bool boolean(bool value) { return Scalar(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Scalar(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Scalar(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Scalar(Json(value));
    }
    bool string(Json::string_t& value) { return Scalar(Json(std::move(value))); }
    bool binary(Json::binary_t&) { return true; }  // JSON text has none
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key) {
        if (skipDepth_ == 0)
            pendingField_ = FieldOf(key);
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        // A number past a double's range ("1e999") comes as another kind of exception.
        parseError_ = std::string(std::is_same_v<Exception, Json::parse_error> ? "not JSON: "
                                                                               : "not readable: ") +
                      e.what();
        return false;
    }

    LevelFileReader::Result Take() {
        LevelFileReader::Result result;
        if (tooManyItems_)
            result.error = std::string(LevelFields::itemsKey) + ": more than " +
                           std::to_string(LevelFileReader::maxItems) +
                           " items; a level holds at most that many";
        else if (!parseError_.empty())
            result.error = parseError_;
        else if (!rootError_.empty())
            result.error = rootError_;
        else if (!itemsError_.empty())
            result.error = itemsError_;
        else {
            result.warnings = std::move(levelWarnings_);
            result.warnings.insert(result.warnings.end(), itemWarnings_.begin(),
                                   itemWarnings_.end());
            result.level = std::move(level_);
        }
        return result;
    }

private:
    // The records being read, outermost first.
    enum class Record { Level, Items, Item, Transform };

    // What the next value is: a record opening or a field of the innermost one.
    enum class Slot { Skipped, Level, Items, Item, Transform, Field };

    Slot NextSlot() const {
        if (open_.empty())
            return Slot::Level;
        switch (open_.back()) {
            case Record::Level:
                return pendingRecord_ == Record::Items ? Slot::Items : FieldSlot();
            case Record::Items:
                return Slot::Item;
            case Record::Item:
                return pendingRecord_ == Record::Transform ? Slot::Transform : FieldSlot();
            case Record::Transform:
                return FieldSlot();
        }
        return Slot::Skipped;
    }

    Slot FieldSlot() const { return pendingField_ ? Slot::Field : Slot::Skipped; }

    std::optional<std::size_t> FieldOf(std::string_view key) {
        pendingRecord_.reset();
        switch (open_.back()) {
            case Record::Level:
                if (key == std::string_view(LevelFields::itemsKey))
                    pendingRecord_ = Record::Items;
                return levelFields_.FieldOf(key);
            case Record::Item:
                if (key == std::string_view(LevelFields::transformKey))
                    pendingRecord_ = Record::Transform;
                return itemFields_.FieldOf(key);
            case Record::Transform:
                return transformFields_.FieldOf(key);
            case Record::Items:
                break;
        }
        return std::nullopt;
    }

    bool Scalar(Json value) {
        if (skipDepth_ == 0)
            Fill(NextSlot(), std::move(value));
        return true;
    }

    bool Open(Json::value_t kind) {
        if (skipDepth_ > 0) {
            ++skipDepth_;
            return true;
        }
        Slot slot = NextSlot();
        bool opens = (kind == Json::value_t::object) == (slot != Slot::Items);
        if (slot != Slot::Skipped && slot != Slot::Field && opens)
            Begin(slot);
        else {
            Fill(slot, Json(kind));
            skipDepth_ = 1;
        }
        // Reading stops at once: the rest of a runaway file is not looked at.
        return !tooManyItems_;
    }

    bool Close() {
        if (skipDepth_ > 0) {
            --skipDepth_;
            return true;
        }
        End(open_.back());
        open_.pop_back();
        return true;
    }

    // A value that opens no record: a field's value, or a record of the wrong kind.
    void Fill(Slot slot, Json value) {
        switch (slot) {
            case Slot::Skipped:
                break;
            case Slot::Level:
                rootError_ = Expected("the level", "an object", value);
                break;
            case Slot::Items:
                BeginItems();
                itemsError_ = Expected(LevelFields::itemsKey, "an array", value);
                break;
            case Slot::Item:
                if (itemsError_.empty())
                    itemsError_ = Expected(ItemPath(nextItem_), "an object", value);
                ++nextItem_;
                break;
            case Slot::Transform:
                BeginTransform();
                transformError_ = Expected(Place{itemPlace_.item, true}.Text(), "an object", value);
                break;
            case Slot::Field:
                ReadField(open_.back(), *pendingField_, value);
                break;
        }
    }

    void ReadField(Record record, std::size_t field, Json& value) {
        if (record == Record::Level)
            levelFields_.Read(field, value, level_);
        else if (record == Record::Item)
            itemFields_.Read(field, value, item_);
        else
            transformFields_.Read(field, value, item_.transform);
    }

    void Begin(Slot slot) {
        switch (slot) {
            case Slot::Level:
                open_.push_back(Record::Level);
                break;
            case Slot::Items:
                BeginItems();
                open_.push_back(Record::Items);
                break;
            case Slot::Item:
                if (nextItem_ == LevelFileReader::maxItems) {
                    tooManyItems_ = true;
                    return;
                }
                item_ = SerializableLevelItem{};
                itemFields_.Clear();
                BeginTransform();
                itemPlace_ = Place{nextItem_++, false};
                open_.push_back(Record::Item);
                break;
            case Slot::Transform:
                BeginTransform();
                open_.push_back(Record::Transform);
                break;
            default:
                break;
        }
    }

    // A later "items" replaces an earlier one whole.
    void BeginItems() {
        level_.items.clear();
        itemWarnings_.clear();
        itemsError_.clear();
        nextItem_ = 0;
    }

    // So does a later "transform".
    void BeginTransform() {
        item_.transform = SerializableTransform{};
        transformFields_.Clear();
        transformWarnings_.clear();
        transformError_.clear();
    }

    void End(Record record) {
        switch (record) {
            case Record::Level:
                levelFields_.Report(Place{}, levelWarnings_);
                break;
            case Record::Items:
                break;
            case Record::Item:
                EndItem();
                break;
            case Record::Transform:
                transformFields_.Report(Place{itemPlace_.item, true}, transformWarnings_);
                break;
        }
    }

    void EndItem() {
        itemFields_.Report(itemPlace_, itemWarnings_);
        if (!transformError_.empty() && itemsError_.empty())
            itemsError_ = transformError_;
        itemWarnings_.insert(itemWarnings_.end(), transformWarnings_.begin(),
                             transformWarnings_.end());
        level_.items.push_back(std::move(item_));
    }

    std::vector<Record> open_;
    // Depth inside a value that is skipped; 0 when none is.
    std::size_t skipDepth_ = 0;
    std::optional<std::size_t> pendingField_;
    std::optional<Record> pendingRecord_;

    LevelData level_;
    SerializableLevelItem item_;
    Place itemPlace_;
    std::size_t nextItem_ = 0;
    bool tooManyItems_ = false;
    RecordFields<LevelData, LevelFields::level.size()> levelFields_{LevelFields::level};
    RecordFields<SerializableLevelItem, LevelFields::item.size()> itemFields_{LevelFields::item};
    RecordFields<SerializableTransform, LevelFields::transform.size()> transformFields_{
        LevelFields::transform};

    std::string parseError_;
    std::string rootError_;
    // The first item or transform of the wrong kind, in file order.
    std::string itemsError_;
    std::string transformError_;
    Warnings levelWarnings_;
    Warnings itemWarnings_;
    Warnings transformWarnings_;
};

}  // namespace

LevelFileReader::Result LevelFileReader::Read(std::string_view jsonText) {
    LevelEvents events;
    Json::sax_parse(jsonText, &events);
    return events.Take();
}
