// The words bot names are made of, the bots' pictures and the outfit every record falls back to.
#include "game/versus/CharacterData.h"

// First part of a bot's name. The constructor joins it to a last name and a number with no
// separator, hence the capitals: "Jolly", "Walrus" and 4821 give "JollyWalrus4821". Keep exactly
// kNameWordCount entries: a shorter list still compiles but leaves null pointers at the end, and
// building a std::string from one is undefined.
const std::array<const char*, CharacterData::kNameWordCount> CharacterData::firstName = {
    "Vegetable",  "Apartment",  "Cassette",  "Umbrella",   "Board",      "Bright",      "Tomorrow",
    "Summer",     "Plane",      "Heart",     "Wandering",  "Optimistic", "Pretentious", "Impossible",
    "Cherry",     "Whimpering", "Velvet",    "Chrome",     "Jolly",      "Opposing",    "NonStop",
    "ThreeToed",  "Tense",      "Whimsical", "Engrossing", "Poser",      "Bronze",      "Stinging",
    "Glamourous", "Unusual",    "Open",      "Scary",      "Gruff",      "StirCrazy",   "Adjunct",
    "Monocled",   "Noxious",    "Organic",   "Bleating",   "Ghastly",    "Congested",   "Blade",
    "Amethyst",   "Incredible", "Furry",     "Grim",       "Mechanized", "Odd",         "Rusty",
    "Putrid",
};

// Drawn independently of the first word, giving 50 x 50 = 2500 word pairs before the number is
// added. The size constant is shared with firstName, so both lists must grow or shrink together.
// Reordering either one changes the names a seeded stream produces.
const std::array<const char*, CharacterData::kNameWordCount> CharacterData::lastName = {
    "Vacation", "Smoke",    "Stone",  "Rose",    "Glove",     "Night",    "Rainbow", "Chopstick", "Duck",
    "Bread",    "Cornball", "Artist", "Mage",    "Enigma",    "Knight",   "Beetle",  "Badger",    "Legend",
    "Master",   "Specter",  "Npc",    "Wrecker", "Centipede", "Sorcerer", "Jester",  "Medusa",    "Doge",
    "Cow",      "Coin",     "Nerd",   "Fish",    "Nimrod",    "Toucan",   "Zombie",  "Scorpio",   "Trader",
    "Jay",      "Amigo",    "Vortex", "Hyena",   "Pirate",    "Canary",   "Cop",     "Cat",       "Enemy",
    "Star",     "Unicorn",  "Owl",    "Walrus",  "Moose",
};

// Pictures of the stock avatar set; the screens fall back to the stock profile picture.
const std::array<const char*, CharacterData::kIconCount> CharacterData::iconURL = {
    "avatar/bot-01", "avatar/bot-02", "avatar/bot-03", "avatar/bot-04", "avatar/bot-05", "avatar/bot-06",
    "avatar/bot-07", "avatar/bot-08", "avatar/bot-09", "avatar/bot-10", "avatar/bot-11", "avatar/bot-12",
    "avatar/bot-13", "avatar/bot-14", "avatar/bot-15", "avatar/bot-16", "avatar/bot-17", "avatar/bot-18",
    "avatar/bot-19", "avatar/bot-20", "avatar/bot-21", "avatar/bot-22", "avatar/bot-23", "avatar/bot-24",
    "avatar/bot-25", "avatar/bot-26", "avatar/bot-27", "avatar/bot-28", "avatar/bot-29", "avatar/bot-30",
    "avatar/bot-31", "avatar/bot-32", "avatar/bot-33", "avatar/bot-34",
};

// The ball comes before the hair here, while GetStringToBotArray puts the hair first. Code that
// needs a certain item should therefore search by type, as GetItemStaticOf does, and not rely on a
// fixed position in the outfit.
const std::array<const char*, CharacterData::kOutfitSize> CharacterData::equipData = {
    "char01", "uUp01", "uDn01", "sc01", "sh01", "ball01", "ha01",
};
