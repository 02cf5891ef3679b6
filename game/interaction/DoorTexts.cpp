/*
 * Holds the messages a door can show, each in seven languages. Every function but the last builds
 * a new LocalizedTextObject on each call, with the strings always in the order English, French,
 * Japanese, Russian, Spanish, Chinese, German. Position alone tells the languages apart, so two
 * swapped strings still compile and show the wrong language. Key differs: it takes a language
 * index, returns a single string and leaves an [item] marker in it. A \n inside a string splits
 * the message into two lines.
 */
#include "game/interaction/DoorTexts.h"

#include <array>

namespace game {

// A refusal that gives no hint of a way to open the door, so it suits one that stays shut for
// good.
LocalizedTextObject DoorTexts::Broken() {
    return LocalizedTextObject("I can't open it.\nIt seems to be broken.",
                               "Je ne peux pas l'ouvrir.\nElle semble condamnée.",
                               "開けられない。\n壊れてるみたいね。", "Не открыть.\nКажется, она сломана.",
                               "No puedo abrirla.\nParece estar rota.", "我打不开。\n这好像坏了。",
                               "Ich kann sie nicht öffnen.\nSie scheint kaputt zu sein.");
}

// Like Broken, this names no key or condition, but it gives a stuck door as the reason.
LocalizedTextObject DoorTexts::Jammed() {
    return LocalizedTextObject("No way I can get through.\nIt's jammed!",
                               "Pas moyen de passer par ici.\nC'est coincé!", "通るなんて無理。\n動かない!",
                               "Тут я не пройду.\nЗаклинило!",
                               "No hay manera de que pueda pasar.\nEstá atascada!",
                               "我肯定过不去。\n被卡住了!", "Da komme ich nie durch.\nSie ist blockiert.");
}

// The obstacle is something in front of the door, not its lock, so the text does not send the
// player looking for a key.
LocalizedTextObject DoorTexts::Blocked() {
    return LocalizedTextObject(
        "Something is blocking the door.\nImpossible to get in.",
        "Quelque chose bloque la porte.\nImpossible de passer par là.",
        "何かがブロックしてる。\n入るのは不可能。", "Что-то блокирует дверь.\nТуда не попасть.",
        "Algo está bloqueando la puerta.\nImposible de entrar.", "有东西挡住了门。\n不可能进入。",
        "Etwas blockiert die Tür.\nDa komme ich unmöglich rein.");
}

// The text mentions a button on the door, so it fits only a door that visibly has one.
// ElectronicUnlocked is the matching message for the opened lock.
LocalizedTextObject DoorTexts::ElectronicLock() {
    return LocalizedTextObject(
        "There's a button on the door.\nIt seems to be electronically locked.",
        "Il y a un bouton sur la porte.\nElle semble être verrouillée électroniquement.",
        "ドアにはボタンがあります。\nそれは電子的にロックされているようだ。",
        "На двери есть кнопка.\nКажется, он заблокирован в электронном виде.",
        "Hay un botón en la puerta.\nParece estar bloqueada electrónicamente.",
        "门上有一个按钮\n它似乎被电子锁定。",
        "Es gibt einen Knopf an der Tür.\nEs scheint elektronisch gesperrt zu sein.");
}

// Follows ElectronicLock in sense: it tells the player that the door can be opened now, not that
// it has already opened.
LocalizedTextObject DoorTexts::ElectronicUnlocked() {
    return LocalizedTextObject("Looks like it's unlocked,\nI can open the door now.",
                               "On dirait que c'est déverrouillée,\nJe peux ouvrir la porte maintenant.",
                               "ロックされていないように見えますが、\n私は今ドアを開くことができます。",
                               "Похоже, он разблокирован,\nТеперь я могу открыть дверь.",
                               "Parece que está desbloqueada,\nPuedo abrir la puerta ahora.",
                               "看起来像是解锁了，\n我现在可以打开门",
                               "Sieht aus wie es ist entsperrt,\nIch kann jetzt die Tür öffnen.");
}

// Refuses by pointing to an unfinished search and says nothing about a lock. CanGo is its
// counterpart once leaving is allowed.
LocalizedTextObject DoorTexts::NotFound() {
    return LocalizedTextObject("I think I didn't found what I came for.",
                               "Je pense que je n'ai pas trouvé ce que je suis venu chercher.",
                               "私が来たものは見つけられなかったと思う。",
                               "Я думаю, что не нашел, для чего пришел.",
                               "Creo que no encontré lo que vine a buscar.", "我想我没有找到我来的。",
                               "Ich glaube, ich habe nicht gefunden, wofür ich gekommen bin.");
}

// Permission to leave, worded without a reason, so it reads correctly whatever condition was met.
LocalizedTextObject DoorTexts::CanGo() {
    return LocalizedTextObject("I guess I can go now.", "Je suppose que je peux y aller maintenant.",
                               "私は今行くことができると思います。", "Наверное, теперь я могу идти.",
                               "Creo que puedo irme ahora.", "我想我现在可以走了",
                               "Ich schätze, ich kann jetzt gehen.");
}

// Claims the door was open seconds ago, so it makes sense only for a door the player has just seen
// open or used.
LocalizedTextObject DoorTexts::SuddenlyLocked() {
    return LocalizedTextObject("Locked?\nBut it was open just seconds ago!",
                               "Fermé à clef?\nMais elle était ouverte il y a quelques secondes!",
                               "ロックされた？\nしかし、それはほんの数秒前に開いていた！",
                               "Закрытая?\nНо он был открыт всего несколько секунд назад!",
                               "¿Bloqueada?\n¡Pero estaba abierto hace solo unos segundos!",
                               "锁定？\n但它只是在几秒前开放！",
                               "Eingesperrt?\nAber es war vor ein paar Sekunden geöffnet!");
}

// Treats the open door as a surprise, unlike CanGo or FeelBetter, which read as the result of
// something the player did.
LocalizedTextObject DoorTexts::NowOpenWeird() {
    return LocalizedTextObject("Weird, the door is now open.", "Bizarre, la porte est maintenant ouverte.",
                               "奇妙な、ドアは今開いている。", "Странно, дверь открыта.",
                               "Raro, la puerta ahora está abierta.", "很奇怪，门现在开了。",
                               "Seltsam, die Tür ist jetzt offen.");
}

// Tells the player both the reason and the remedy: heal first, then leave. The Japanese and German
// texts are each split into two adjacent literals that join into one argument; a comma between the
// halves would add an argument and shift the languages after it.
LocalizedTextObject DoorTexts::BadlyHurt() {
    return LocalizedTextObject(
        "I can't get out in such state,\nI need to heal myself, I'm badly hurt.",
        "Je ne peux pas sortir dans un tel état,\nJ'ai besoin de me guérir, je suis gravement blessé.",
        "私はそのような状態で出ることができない、\n私は自分自身を癒す必要があります、私はひどく傷ついています"
        "。",
        "Я не могу выбраться в таком состоянии,\nМне нужно исцелить себя, мне очень больно.",
        "No puedo salir en tal estado,\nNecesito curarme, estoy gravemente herida.",
        "我不能在这样的状态下出门，\n我需要治愈自己，我受了很严重的伤害。",
        "Ich kann in einem solchen Zustand nicht herauskommen,\nIch muss mich selbst heilen, ich bin schwer "
        "verletzt.");
}

// The counterpart of BadlyHurt, for a player whose health no longer holds them back.
LocalizedTextObject DoorTexts::FeelBetter() {
    return LocalizedTextObject("I feel better now, time to go.",
                               "Je me sens mieux maintenant, faut d'y aller.",
                               "私は今気分が良くなり、行く時間。", "Теперь я чувствую себя лучше, пора идти.",
                               "Me siento mejor ahora, es hora de irme.", "我现在感觉好多了，时间到了。",
                               "Ich fühle mich jetzt besser, Zeit zu gehen.");
}

// Quotes a message written on the door, so the condition reaches the player as a riddle and not as
// a plain refusal. The German text is one argument made of two joined literals.
LocalizedTextObject DoorTexts::Sacrifice() {
    return LocalizedTextObject(
        "There's a message on this door:\nOnly those that sacrifice themselves, can pass this door...",
        "Il y a un message sur cette porte:\nSeuls ceux qui se sacrifient, peuvent passer cette porte ...",
        "このドアにメッセージがあります：\n自分を犠牲にしている人だけがこのドアを通過することができます...",
        "На этой двери есть сообщение:\nТолько те, кто жертвуют собой, могут пройти эту дверь ...",
        "Hay un mensaje en esta puerta:\nSolo aquellos que se sacrifican pueden pasar esta puerta ...",
        "这扇门上有一条消息：\n只有那些牺牲自己才能通过这扇门",
        "An dieser Tür ist eine Nachricht:\nNur diejenigen, die sich selbst opfern, können diese Tür "
        "passieren ...");
}

// The most neutral of the opening messages: it names no key, side or cause.
LocalizedTextObject DoorTexts::OpenNow() {
    return LocalizedTextObject("It's open now...", "C'est ouvert maintenant ...", "それは今開いている...",
                               "Теперь он открыт ...", "Está abierta ahora ...", "现在开了...",
                               "Es ist jetzt offen ...");
}

// Asks about a key without naming it, so there is no [item] marker to fill in here, unlike in Key.
LocalizedTextObject DoorTexts::NeedKey() {
    return LocalizedTextObject("It seems to be locked!\nDo I have the key?",
                               "Elle semble être verrouillée!\nEst-ce que j'ai la clé?",
                               "それはロックされているようです！\n私は鍵を持っていますか？",
                               "Кажется, он заблокирован!\nУ меня есть ключ?",
                               "¡Parece estar bloqueada!\n¿Tengo la llave?", "好像被锁了！\n我有钥匙吗？",
                               "Es scheint gesperrt zu sein!\nHabe ich den Schlüssel?");
}

// Announces the unlocking itself and names no item, since this door needs none. OtherSide is the
// refusal that belongs to the opposite side.
LocalizedTextObject DoorTexts::UnlockThisSide() {
    return LocalizedTextObject("Unlocking the door from this side.", "Je déverrouille la porte de ce côté.",
                               "この側からドアをロック解除する。", "Разблокировать дверь с этой стороны.",
                               "Desbloqueando la puerta desde este lado.", "从这边解开门。",
                               "Entriegeln Sie die Tür von dieser Seite.");
}

// Hints that the way to open the door lies beyond it, so the player looks for another route and
// not for a key.
LocalizedTextObject DoorTexts::OtherSide() {
    return LocalizedTextObject("It seems to be locked from the other side.",
                               "Elle semble être verrouillée de l'autre côté.",
                               "反対側からロックされているようだ。", "Кажется, он заперт с другой стороны.",
                               "Parece estar bloqueada desde el otro lado.", "似乎从另一边锁定。",
                               "Es scheint von der anderen Seite verschlossen zu sein.");
}

// Returns the text with [item] still in it, so the caller has to put the item's name in place. The
// array is static and built on the first call, which keeps the returned reference valid
// afterwards; returning a reference to a local array would leave it dangling.
const std::string& DoorTexts::Key(int languageIndex) {
    static const std::array<std::string, 7> texts = {
        "Unlocking the door with [item].",     "Vous déverrouillez la porte avec [item]. ",
        "ドアのロックを解除する [item].",      "Разблокировать дверь с помощью [item].",
        "Desbloqueando la puerta con [item].", "解锁门与 [item].",
        "Entriegeln der Tür mit [item]."};
    // Indices 0 to 5 pick their own entry and everything else gets German, the last one: 2 gives
    // Japanese, while 6, 9 and -1 all give German. The check for negatives comes before the cast,
    // since -1 as size_t would become a huge index.
    return languageIndex >= 0 && languageIndex < 6 ? texts[size_t(languageIndex)] : texts[6];
}

}  // namespace game
