#include "data/Language.h"

namespace qm {

std::span<const char* const> TableLanguage::playerNameArr() {
    static constexpr const char* kNames[] = {
        "James",    "John",      "Robert",    "Michael",   "William",   "David",   "Richard",  "Joseph",   "Thomas",
        "Charles",  "Daniel",    "Matthew",   "Anthony",   "Mark",      "Donald",  "Steven",   "Paul",     "Andrew",
        "Joshua",   "Kenneth",   "Kevin",     "Brian",     "George",    "Timothy", "Ronald",   "Edward",   "Jason",
        "Jeffrey",  "Ryan",      "Jacob",     "Gary",      "Nicholas",  "Eric",    "Jonathan", "Stephen",  "Larry",
        "Justin",   "Scott",     "Brandon",   "Benjamin",  "Samuel",    "Gregory", "Frank",    "Patrick",  "Raymond",
        "Jack",     "Dennis",    "Jerry",     "Tyler",     "Aaron",     "Adam",    "Nathan",   "Henry",    "Peter",
        "Kyle",     "Ethan",     "Walter",    "Noah",      "Oliver",    "Harry",   "Mary",     "Patricia", "Jennifer",
        "Linda",    "Elizabeth", "Barbara",   "Susan",     "Jessica",   "Sarah",   "Karen",    "Lisa",     "Nancy",
        "Betty",    "Margaret",  "Sandra",    "Ashley",    "Kimberly",  "Emily",   "Donna",    "Michelle", "Carol",
        "Amanda",   "Dorothy",   "Melissa",   "Deborah",   "Stephanie", "Rebecca", "Sharon",   "Laura",    "Cynthia",
        "Kathleen", "Amy",       "Angela",    "Shirley",   "Anna",      "Brenda",  "Pamela",   "Emma",     "Nicole",
        "Helen",    "Samantha",  "Katherine", "Christine", "Debra",     "Rachel",  "Carolyn",  "Janet",    "Maria",
        "Heather",  "Diane",     "Ruth",      "Julie",     "Olivia",    "Joyce",   "Virginia", "Victoria", "Kelly",
        "Lauren",   "Joan",      "Evelyn",    "Judith",    "Megan",     "Andrea",  "Cheryl",   "Hannah",   "Martha",
        "Gloria",   "Teresa",    "Ann",       "Madison",   "Frances",   "Janice",  "Jean",     "Abigail",  "Alice",
        "Julia",    "Judy",      "Sophia",    "Grace",     "Denise",    "Amber",   "Doris",    "Marilyn",  "Danielle",
        "Beverly",  "Isabella",  "Diana",     "Natalie",   "Charlotte", "Rose"};
    return kNames;
}

}  // namespace qm
