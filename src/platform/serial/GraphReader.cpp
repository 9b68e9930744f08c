/*
 * Decodes a stream in one forward pass, then settles what could not be known on the way. Run
 * dispatches the top-level records; ReadObject, ReadInstance or ReadArray, and ReadSlot call one
 * another for records nested in members and elements. An object id is tied to a node index at its
 * first mention, by reference or by definition, and the object's content replaces a placeholder
 * once its record has been read. Library names, the root and the fit of values to declared types
 * wait for Finish, after the message end record. One budget is charged for shapes, nodes and
 * values across the whole stream.
 */
#include "platform/serial/GraphReader.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/serial/ByteReader.h"
#include "platform/serial/Error.h"
#include "platform/serial/PrimitiveCodec.h"
#include "platform/serial/Records.h"

namespace serial {

namespace {

using namespace records;

// Ids are the stream's to choose, so they are mixed before bucketing: with the identity hash a
// stream of ids that are multiples of the table size would put every object in one bucket.
struct IdHash {
    size_t operator()(int32_t id) const {
        // Going through uint32_t keeps a negative id from being sign-extended. The shift folds
        // upper bits of the product into the lower ones, so that both take part when a bucket is
        // picked.
        uint64_t x = static_cast<uint32_t>(id) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(x ^ (x >> 29));
    }
};

// A member value or array element as read: one value, or a run of nulls.
struct Slot {
    // Holds the content only when nullRun is 0. A single null comes as a run of 1, so it passes
    // the same checks as longer runs.
    Value value;
    uint32_t nullRun = 0;
};

class GraphReader {
  public:
    GraphReader(std::span<const uint8_t> bytes, const ReadLimits& limits)
        : _in(bytes), _limits(limits), _budget(limits.maxAllocation) {}

    Graph Run() {
        if (_in.AtEnd()) _in.Fail("empty input");
        uint8_t first = _in.U8();
        if (first != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            ByteReader::FailAt(0, "stream does not start with a serialization header");
        }
        // Like the other record readers called here, this one starts after the type byte, which
        // the caller has consumed to choose it.
        SerializationHeader header = ReadSerializationHeader(_in);
        for (;;) {
            size_t at = _in.Offset();
            if (_in.AtEnd()) _in.Fail("input ends before the message end record");
            uint8_t type = _in.U8();
            if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary();
            } else if (IsObjectRecord(type)) {
                ReadObject(type, at, 0);
            } else {
                ByteReader::FailAt(at, RecordTypeName(type) + " cannot stand at the top level");
            }
        }
        if (!_in.AtEnd()) _in.Fail(std::to_string(_in.Remaining()) + " bytes after the message end record");
        Finish(header.rootId);
        return std::move(_graph);
    }

  private:
    static bool IsObjectRecord(uint8_t type) {
        // These ten types must match the cases of ReadObject, whose default branch rejects the
        // rest. A byte that names no record type also falls to default here.
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    void ReadLibrary() {
        size_t at = _in.Offset();
        BinaryLibrary lib = ReadBinaryLibrary(_in, _budget);
        _budget.Charge(sizeof(std::pair<int32_t, std::string>) + 16);
        // Only the id has to be new; two ids may carry the same library name.
        if (!_libraries.emplace(lib.libraryId, std::move(lib.libraryName)).second) {
            ByteReader::FailAt(at, "library id " + std::to_string(lib.libraryId) + " declared twice");
        }
    }

    // The node an object id stands for, made as a placeholder when the id has not been seen yet.
    Ref Reference(int32_t id, size_t at) {
        if (id == 0) ByteReader::FailAt(at, "reference to object id 0");
        auto it = _ids.find(id);
        if (it != _ids.end()) return it->second;
        _budget.Charge(sizeof(Node) + 32);
        // The empty string node is a placeholder that reserves an index. Nodes are added nowhere
        // else in the reader, and one _defined entry is pushed for each, so _defined[i] speaks for
        // node i and _undefined counts the false entries. Replace keeps the index, so references
        // handed out earlier stay right.
        Ref ref = _graph.AddString({});
        _ids.emplace(id, ref);
        _defined.push_back(false);
        ++_undefined;
        return ref;
    }

    // Claims an object id for the record starting at `at`; the node is filled in by the caller.
    Ref Define(int32_t id, size_t at) {
        if (id == 0) ByteReader::FailAt(at, "object id 0");
        auto it = _ids.find(id);
        // An id that was only referred to so far takes over its placeholder: if a reference to id
        // 7 made node 3, the record of object 7 fills node 3.
        if (it != _ids.end()) {
            if (_defined[it->second.index]) {
                ByteReader::FailAt(at, "object id " + std::to_string(id) + " defined twice");
            }
            _defined[it->second.index] = true;
            --_undefined;
            return it->second;
        }
        // Reference enters the new id as undefined, so the flag and the count are corrected right
        // after it.
        Ref ref = Reference(id, at);
        _defined[ref.index] = true;
        --_undefined;
        return ref;
    }

    Ref ReadObject(uint8_t type, size_t at, size_t depth) {
        // Depth counts records nested in records, with 0 at the top level, so a limit of 2 admits
        // depths 0, 1 and 2. Each level is a chain of native calls, and this check bounds how far
        // a stream can drive that recursion.
        if (depth > _limits.maxDepth) {
            ByteReader::FailAt(at, "records nest deeper than " + std::to_string(_limits.maxDepth));
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId: {
                ClassWithId r = ReadClassWithId(_in);
                // Only full class records enter _metadata, so the id of an object that itself came
                // as ClassWithId is not found here.
                auto meta = _metadata.find(r.metadataId);
                if (meta == _metadata.end()) {
                    ByteReader::FailAt(at, "ClassWithId refers to metadata id " +
                                               std::to_string(r.metadataId) +
                                               ", which no earlier class record has");
                }
                // The shape is passed by reference while nested records may add to _metadata. An
                // unordered_map keeps references to its elements valid through a rehash; a
                // container that moves its elements would leave ReadInstance with a dangling one.
                return ReadInstance(r.objectId, meta->second, at, depth);
            }
            case RecordType::ClassWithMembersAndTypes: {
                ClassWithMembersAndTypes r = ReadClassWithMembersAndTypes(_in, _budget);
                auto shape = MakeShape(std::move(r.info.name), std::move(r.info.memberNames), &r.memberTypes);
                // emplace puts an empty string into the optional, and Finish fills it through this
                // address. The shape counts as a non-system class from here on.
                AddLibraryFixup(&shape->library.emplace(), r.libraryId, at);
                return ReadClass(r.info.objectId, std::move(shape), at, depth);
            }
            case RecordType::SystemClassWithMembersAndTypes: {
                SystemClassWithMembersAndTypes r = ReadSystemClassWithMembersAndTypes(_in, _budget);
                auto shape = MakeShape(std::move(r.info.name), std::move(r.info.memberNames), &r.memberTypes);
                return ReadClass(r.info.objectId, std::move(shape), at, depth);
            }
            case RecordType::ClassWithMembers: {
                ClassWithMembers r = ReadClassWithMembers(_in, _budget);
                auto shape = MakeShape(std::move(r.info.name), std::move(r.info.memberNames), nullptr);
                AddLibraryFixup(&shape->library.emplace(), r.libraryId, at);
                return ReadClass(r.info.objectId, std::move(shape), at, depth);
            }
            case RecordType::SystemClassWithMembers: {
                SystemClassWithMembers r = ReadSystemClassWithMembers(_in, _budget);
                auto shape = MakeShape(std::move(r.info.name), std::move(r.info.memberNames), nullptr);
                return ReadClass(r.info.objectId, std::move(shape), at, depth);
            }
            case RecordType::BinaryObjectString: {
                BinaryObjectString r = ReadBinaryObjectString(_in, _budget);
                Ref ref = Define(r.objectId, at);
                _graph.Replace(ref, StringNode{std::move(r.value)});
                return ref;
            }
            case RecordType::ArraySinglePrimitive: {
                ArraySinglePrimitive r = ReadArraySinglePrimitive(_in);
                return ReadPrimitiveArray(r.info.objectId, r.info.length, r.primitive, at);
            }
            case RecordType::ArraySingleObject: {
                ArraySingleObject r = ReadArraySingleObject(_in);
                return ReadArray(r.info.objectId, r.info.length, MemberType::Object(), at, depth);
            }
            case RecordType::ArraySingleString: {
                ArraySingleString r = ReadArraySingleString(_in);
                return ReadArray(r.info.objectId, r.info.length, MemberType::String(), at, depth);
            }
            case RecordType::BinaryArray: {
                BinaryArray r = ReadBinaryArray(_in, _budget);
                // Primitive elements are raw bytes without record types, so ReadSlot could not
                // read them.
                if (r.elementType.binary == BinaryType::Primitive) {
                    return ReadPrimitiveArray(r.objectId, r.lengths[0], r.elementType.primitive, at);
                }
                MemberType element{
                    r.elementType.binary, r.elementType.primitive, std::move(r.elementType.className), {}};
                // Has to be asked before element is moved into ReadArray.
                bool isClass = element.binary == BinaryType::Class;
                Ref ref = ReadArray(r.objectId, r.lengths[0], std::move(element), at, depth);
                // Kept as a Ref and not as the address of the string, because the graph's node
                // vector may move its nodes as it grows. Shapes live on the heap and stay put, so
                // their fixups can hold addresses.
                if (isClass) _arrayLibraryFixups.push_back({ref, r.elementType.libraryId, at});
                return ref;
            }
            default:
                ByteReader::FailAt(at, RecordTypeName(type) + " is not an object record");
        }
    }

    std::shared_ptr<ClassShape> MakeShape(std::string name, std::vector<std::string> memberNames,
                                          std::vector<WireType>* wireTypes) {
        _budget.Charge(sizeof(ClassShape) + 32);
        auto shape = std::make_shared<ClassShape>();
        shape->name = std::move(name);
        shape->memberNames = std::move(memberNames);
        // An untyped shape keeps memberTypes empty, so typed must be tested before that vector is
        // indexed.
        shape->typed = wireTypes != nullptr;
        if (wireTypes) {
            _budget.Charge(wireTypes->size(), sizeof(MemberType));
            shape->memberTypes.reserve(wireTypes->size());
            for (auto& w : *wireTypes) {
                shape->memberTypes.push_back({w.binary, w.primitive, std::move(w.className), {}});
            }
            // A separate pass, because the fixups keep addresses of strings inside memberTypes,
            // which must have its final size by then. ReadClass puts the shape into _metadata,
            // which keeps it alive until Finish writes through them.
            for (size_t i = 0; i < wireTypes->size(); ++i) {
                if ((*wireTypes)[i].binary == BinaryType::Class) {
                    AddLibraryFixup(&shape->memberTypes[i].library, (*wireTypes)[i].libraryId, _in.Offset());
                }
            }
        }
        return shape;
    }

    void AddLibraryFixup(std::string* target, int32_t libraryId, size_t at) {
        _budget.Charge(sizeof(LibraryFixup));
        _libraryFixups.push_back({target, libraryId, at});
    }

    Ref ReadClass(int32_t objectId, std::shared_ptr<ClassShape> shape, size_t at, size_t depth) {
        // Registered before the values so that a member may already reuse it through ClassWithId.
        std::shared_ptr<const ClassShape> frozen = shape;
        // Catches an id used by two full class records. A clash with a string, an array or a
        // ClassWithId instance shows up in Define.
        if (!_metadata.emplace(objectId, frozen).second) {
            ByteReader::FailAt(at, "object id " + std::to_string(objectId) + " defined twice");
        }
        _budget.Charge(sizeof(std::pair<int32_t, std::shared_ptr<const ClassShape>>) + 16);
        return ReadInstance(objectId, frozen, at, depth);
    }

    Ref ReadInstance(int32_t objectId, const std::shared_ptr<const ClassShape>& shape, size_t at,
                     size_t depth) {
        // Claimed before the members are read, so a member that refers back to this object,
        // directly or through others, gets the same node. Until the Replace below, that node is
        // still a placeholder.
        Ref ref = Define(objectId, at);
        size_t count = shape->memberNames.size();
        _budget.Charge(count, sizeof(Value));
        std::vector<Value> values;
        values.reserve(count);
        // values.size() is also the index of the next member, and the declared type decides
        // whether that member is raw bytes or a record. With members String, Object and Int32, a
        // null run of 2 fills the first two and the Int32 is then read raw, while a run of 3 fails
        // at the third.
        while (values.size() < count) {
            if (shape->typed && shape->memberTypes[values.size()].binary == BinaryType::Primitive) {
                values.push_back(ReadPrimitive(_in, shape->memberTypes[values.size()].primitive));
                continue;
            }
            Slot slot = ReadSlot(depth);
            if (slot.nullRun == 0) {
                values.push_back(std::move(slot.value));
                continue;
            }
            // A run of nulls may only cover members that hold records, never raw primitives.
            for (uint32_t k = 0; k < slot.nullRun; ++k) {
                if (values.size() == count) {
                    _in.Fail("null run passes the last member of class " + shape->name);
                }
                if (shape->typed && shape->memberTypes[values.size()].binary == BinaryType::Primitive) {
                    _in.Fail("null run covers primitive member " + shape->memberNames[values.size()] +
                             " of class " + shape->name);
                }
                values.emplace_back();
            }
        }
        _budget.Charge(sizeof(Node));
        _graph.Replace(ref, ClassNode{shape, std::move(values)});
        return ref;
    }

    Ref ReadPrimitiveArray(int32_t objectId, int32_t length, PrimitiveType type, size_t at) {
        auto n = static_cast<size_t>(length);
        // Tested before anything is reserved, and by division, so no product can overflow. With 10
        // bytes left and values of at least 4 bytes, 10 / 4 = 2, so a length of 3 fails at once.
        if (n > _in.Remaining() / MinWireSize(type)) {
            ByteReader::FailAt(at, "array of " + std::to_string(n) + " " + PrimitiveTypeName(type) +
                                       " values needs more bytes than are left");
        }
        Ref ref = Define(objectId, at);
        _budget.Charge(n, sizeof(Value));
        std::vector<Value> elements;
        elements.reserve(n);
        for (size_t i = 0; i < n; ++i) elements.push_back(ReadPrimitive(_in, type));
        _budget.Charge(sizeof(Node));
        _graph.Replace(ref, ArrayNode{MemberType::Primitive(type), std::move(elements)});
        return ref;
    }

    Ref ReadArray(int32_t objectId, int32_t length, MemberType elementType, size_t at, size_t depth) {
        auto n = static_cast<size_t>(length);
        // As in ReadInstance, the id is claimed first so that an element may refer to the array
        // that holds it.
        Ref ref = Define(objectId, at);
        // Runs of nulls let a few bytes stand for many elements, so only the budget bounds n.
        _budget.Charge(n, sizeof(Value));
        std::vector<Value> elements;
        elements.reserve(n);
        while (elements.size() < n) {
            Slot slot = ReadSlot(depth);
            if (slot.nullRun == 0) {
                elements.push_back(std::move(slot.value));
                continue;
            }
            // The loop condition keeps elements.size() below n, so the subtraction cannot wrap.
            // With n = 5 and two elements read, a run of 3 fits and a run of 4 fails. The resize
            // below appends default values, which are nulls.
            if (slot.nullRun > n - elements.size()) {
                _in.Fail("null run of " + std::to_string(slot.nullRun) + " passes the end of an array of " +
                         std::to_string(n));
            }
            elements.resize(elements.size() + slot.nullRun);
        }
        _budget.Charge(sizeof(Node));
        _graph.Replace(ref, ArrayNode{std::move(elementType), std::move(elements)});
        return ref;
    }

    // One member value or array element that is a record of its own (anything but a raw primitive).
    Slot ReadSlot(size_t depth) {
        // Goes round again only after a library record, which may stand before a value but does
        // not fill the slot. The other cases return or throw.
        for (;;) {
            size_t at = _in.Offset();
            uint8_t type = _in.U8();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::MemberReference:
                    // The target may still be unseen; Reference then makes its placeholder, and
                    // Finish reports the id if no record ever fills it.
                    return {Reference(ReadMemberReference(_in).idRef, at + 1)};
                case RecordType::ObjectNull:
                    return {Value{}, 1};
                case RecordType::ObjectNullMultiple256:
                    return {Value{}, ReadObjectNullMultiple256(_in).nullCount};
                case RecordType::ObjectNullMultiple:
                    return {Value{}, static_cast<uint32_t>(ReadObjectNullMultiple(_in).nullCount)};
                case RecordType::MemberPrimitiveTyped:
                    return {ReadMemberPrimitiveTyped(_in, _budget).value};
                default:
                    break;
            }
            if (!IsObjectRecord(type)) {
                ByteReader::FailAt(at, RecordTypeName(type) + " cannot stand for a member or element");
            }
            return {ReadObject(type, at, depth + 1)};
        }
    }

    void Finish(int32_t rootId) {
        // Comes first, so that no leftover placeholder reaches the steps below, where it would
        // pass for a real string.
        if (_undefined > 0) {
            int32_t smallest = 0;
            bool found = false;
            for (const auto& [id, ref] : _ids) {
                // Naming the lowest id keeps the message independent of the map's order. The found
                // flag is needed because a positive id would never be below the initial 0.
                if (!_defined[ref.index] && (!found || id < smallest)) smallest = id, found = true;
            }
            throw Error("object id " + std::to_string(smallest) + " is referred to but never defined");
        }
        for (const auto& fix : _libraryFixups) *fix.target = LibraryName(fix.libraryId, fix.at);
        for (const auto& fix : _arrayLibraryFixups) {
            std::get<ArrayNode>(_graph.At(fix.array)).elementType.library =
                LibraryName(fix.libraryId, fix.at);
        }
        // A root id of 0 leaves the root unset, which is how Graph states a null root object.
        if (rootId != 0) {
            auto it = _ids.find(rootId);
            if (it == _ids.end()) throw Error("root id " + std::to_string(rootId) + " is not in the stream");
            _graph.SetRoot(it->second);
        }
        CheckSlots();
    }

    std::string LibraryName(int32_t id, size_t at) const {
        auto it = _libraries.find(id);
        if (it == _libraries.end()) {
            ByteReader::FailAt(at, "library id " + std::to_string(id) + " is never declared");
        }
        return it->second;
    }

    // Only now are all references known, so only now can they be checked against declared types.
    void CheckSlots() const {
        for (uint32_t i = 0; i < _graph.Size(); ++i) {
            const Node& node = _graph.At(Ref{i});
            if (const auto* c = std::get_if<ClassNode>(&node)) {
                // An untyped shape declares nothing to check against and has no memberTypes to
                // index.
                if (!c->shape->typed) continue;
                for (size_t m = 0; m < c->values.size(); ++m) {
                    std::string problem = SlotProblem(_graph, c->shape->memberTypes[m], c->values[m]);
                    if (!problem.empty()) {
                        throw Error("member " + c->shape->memberNames[m] + " of class " + c->shape->name +
                                    " holds " + problem);
                    }
                }
            } else if (const auto* a = std::get_if<ArrayNode>(&node)) {
                // ReadPrimitiveArray decoded the elements by this very type, so they cannot
                // disagree with it.
                if (a->elementType.binary == BinaryType::Primitive) continue;
                for (size_t e = 0; e < a->elements.size(); ++e) {
                    std::string problem = SlotProblem(_graph, a->elementType, a->elements[e]);
                    if (!problem.empty()) {
                        throw Error("element " + std::to_string(e) + " of an array holds " + problem);
                    }
                }
            }
        }
    }

    // A name to fill in once the whole stream has been read, since a library record may follow the
    // class that names it. The offset is kept only for the error message.
    struct LibraryFixup {
        std::string* target;
        int32_t libraryId;
        size_t at;
    };
    struct ArrayLibraryFixup {
        Ref array;
        int32_t libraryId;
        size_t at;
    };

    ByteReader _in;
    ReadLimits _limits;
    Budget _budget;
    Graph _graph;
    std::unordered_map<int32_t, Ref, IdHash> _ids;
    std::vector<bool> _defined;
    size_t _undefined = 0;
    std::unordered_map<int32_t, std::string, IdHash> _libraries;
    std::unordered_map<int32_t, std::shared_ptr<const ClassShape>, IdHash> _metadata;
    std::vector<LibraryFixup> _libraryFixups;
    std::vector<ArrayLibraryFixup> _arrayLibraryFixups;
};

}  // namespace

Graph ReadGraph(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    return GraphReader(bytes, limits).Run();
}

}  // namespace serial
