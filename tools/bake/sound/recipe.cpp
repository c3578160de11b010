#include "bake/sound/recipe.h"

#include <cmath>
#include <map>

#include "bake/sound/contact.h"
#include "bake/sound/fields.h"
#include "bake/sound/filter.h"
#include "bake/sound/oscillators.h"
#include "bake/sound/room.h"
#include "bake/sound/shot.h"

namespace kestan2::bake::sound {
namespace {

// Deeper than this, pieces can only be using one another in a circle.
constexpr int deepestNesting = 16;

// One gun. The defaults serve the sounds that belong to no gun.
struct Voice {
    std::string id;
    std::string calibre = "9x19";
    double barrel = 114;
    double weight = 1000;
    std::string frame = "metal";
    std::string magazine = "metal";
    Character character;
};

// A layer played again and again: a burst, a ratchet, or a case that bounces to rest.
struct Repeat {
    int count = 1;
    double every = 100;
    // Each gap is `shrink` times the one before, give or take the share `jitter`; each is `fall` dB weaker.
    double shrink = 1;
    double jitter = 0;
    double fall = 0;
};

const Json& entry(const Json& book, const std::string& table, const std::string& name) {
    const Json& entries = book.at(table);
    if (!entries.contains(name)) throw std::runtime_error("no \"" + name + "\" among the " + table);
    return entries[name];
}

Voice readVoice(const Json& book) {
    Voice voice;
    if (!book.contains("voice")) return voice;
    Fields fields(book["voice"]);
    fields("id", voice.id)("calibre", voice.calibre)("barrel", voice.barrel)("weight", voice.weight);
    fields("frame", voice.frame)("magazine", voice.magazine);
    Character& character = voice.character;
    fields("snap", character.snap)("punch", character.punch);
    fields("brightness", character.brightness)("roll", character.roll).done();
    return voice;
}

Fields envelopeFields(const Json& json, Envelope& envelope) {
    Fields fields(json);
    fields("attack", envelope.attack)("decay", envelope.decay)("sustain", envelope.sustain);
    return fields("hold", envelope.hold)("release", envelope.release);
}

Tone readTone(const Json& json, Note note) {
    static const std::map<std::string, Wave> waves{
        {"sine", Wave::sine}, {"saw", Wave::saw}, {"square", Wave::square}};
    Tone tone;
    tone.hz = note.hz;
    tone.hold = note.length;
    std::string wave = "sine";
    Fields fields = envelopeFields(json, tone);
    fields("wave", wave)("hz", tone.hz)("ratio", tone.ratio)("bend", tone.bend)("bendTime", tone.bendTime);
    fields("fmRatio", tone.fmRatio)("fmDepth", tone.fmDepth)("fmDecay", tone.fmDecay);
    fields("vibrato", tone.vibrato)("unison", tone.unison)("detune", tone.detune);
    fields("cutoff", tone.cutoff)("sweep", tone.sweep)("sweepTime", tone.sweepTime)("q", tone.q).done();
    if (!waves.contains(wave)) throw std::runtime_error("unknown wave \"" + wave + "\"");
    tone.wave = waves.at(wave);
    return tone;
}

Noise readNoise(const Json& json) {
    Noise noise;
    Fields fields = envelopeFields(json, noise);
    fields("hz", noise.hz)("to", noise.to)("q", noise.q);
    fields("flutter", noise.flutter)("flutterHz", noise.flutterHz).done();
    return noise;
}

Repeat readRepeat(const Json& json) {
    Repeat repeat;
    Fields fields(json);
    fields("count", repeat.count)("every", repeat.every)("shrink", repeat.shrink);
    fields("jitter", repeat.jitter)("fall", repeat.fall).done();
    return repeat;
}

class Renderer {
public:
    Renderer(const Json& book, Random& random) : book_(book), voice_(readVoice(book)), random_(random) {}

    // The layer as it is heard within the one that holds it: late by its "at", and with the peak "level".
    Samples layer(const Json& json, Note note, int depth = 0) {
        if (depth > deepestNesting) throw std::runtime_error("a piece uses itself");
        Fields fields(json);
        double at = 0;
        double level = 0;
        fields("at", at)("level", level);
        if (const Json* name = fields.find("note")) note.hz = pitchOf(name->get<std::string>());
        fields("length", note.length);

        Samples samples = repeated(fields, note, depth);
        applyEffects(fields, samples);
        fields.done();
        Samples placed;
        mix(placed, withPeak(std::move(samples), level), at);
        return placed;
    }

private:
    Samples repeated(Fields& fields, Note note, int depth) {
        const Json* json = fields.find("repeat");
        if (!json) return source(fields, note, depth);
        const Repeat repeat = readRepeat(*json);
        Samples samples;
        double at = 0;
        for (int i = 0; i < repeat.count; ++i) {
            mix(samples, withPeak(source(fields, note, depth), -repeat.fall * i), at);
            at += repeat.every * std::pow(repeat.shrink, i) * (1 + repeat.jitter * random_.real(-1, 1));
        }
        return samples;
    }

    Samples source(Fields& fields, Note note, int depth) {
        if (const Json* json = fields.find("tone")) return synthesise(readTone(*json, note), random_);
        if (const Json* json = fields.find("noise")) return synthesise(readNoise(*json), random_);
        if (const Json* json = fields.find("strike")) return strike(*json);
        if (const Json* json = fields.find("scrape")) return scrape(*json);
        if (const Json* json = fields.find("shot")) return shot(*json);
        if (const Json* json = fields.find("use")) {
            return layer(entry(book_, "pieces", *json), note, depth + 1);
        }
        const Json* layers = fields.find("layers");
        if (!layers) throw std::runtime_error("a layer has no source");
        Samples samples;
        for (const Json& inner : *layers) mix(samples, layer(inner, note, depth + 1));
        return samples;
    }

    void applyEffects(Fields& fields, Samples& samples) {
        if (const Json* drive = fields.find("drive")) saturate(samples, *drive);
        if (const Json* hz = fields.find("highpass")) samples = filtered(std::move(samples), Pass::high, *hz);
        if (const Json* hz = fields.find("lowpass")) samples = filtered(std::move(samples), Pass::low, *hz);
        if (const Json* room = fields.find("room")) mix(samples, renderRoom(book_, *room, samples, random_));
    }

    Samples strike(const Json& json) {
        Strike strike;
        Fields{json}("body", strike.body)("contact", strike.contact)("chatter", strike.chatter).done();
        return resonator(strike.body).excite(forceOf(strike, random_), random_);
    }

    Samples scrape(const Json& json) {
        Scrape scrape;
        Fields fields(json);
        fields("body", scrape.body)("length", scrape.length);
        fields("fastest", scrape.fastest)("grain", scrape.grain).done();
        return resonator(scrape.body).excite(forceOf(scrape, random_), random_);
    }

    Samples shot(const Json& json) {
        Report report{.barrel = voice_.barrel, .character = voice_.character};
        std::string calibre = voice_.calibre;
        Fields{json}("calibre", calibre)("barrel", report.barrel)("suppressed", report.suppressed).done();
        report.calibre = readCalibre(calibre);
        return synthesise(report, random_);
    }

    Calibre readCalibre(const std::string& name) const {
        Calibre calibre;
        Fields fields(entry(book_, "calibres", name));
        fields("bore", calibre.bore)("powder", calibre.powder)("speed", calibre.speed).done();
        return calibre;
    }

    // A gun's part has the same partials in every sound of that gun, and other ones in every other gun.
    Resonator resonator(std::string name) const {
        if (name == "frame") name = voice_.frame + " frame";
        if (name == "magazine") name = voice_.magazine + " magazine";
        Body body;
        double weight = voice_.weight;
        Fields fields(entry(book_, "bodies", name));
        fields("lowest", body.lowest)("highest", body.highest)("partials", body.partials);
        fields("ring", body.ring)("noise", body.noise)("split", body.split)("weight", weight).done();
        return {body, name == "case" ? caseSize() : std::cbrt(voice_.weight / weight),
                seededBy(voice_.id + name)};
    }

    double caseSize() const {
        const Calibre calibre = readCalibre(voice_.calibre);
        const Calibre usual;
        return std::pow(calibre.bore / usual.bore, 0.7) * std::pow(calibre.powder / usual.powder, 0.35);
    }

    const Json& book_;
    Voice voice_;
    Random& random_;
};

}  // namespace

Samples renderSound(const Json& book, const std::string& name) {
    Random random = seededBy(readVoice(book).id + "/" + name);
    const Samples samples = Renderer(book, random).layer(entry(book, "sounds", name), {});
    const double peak = peakOf(samples);
    const Samples centred = trimmed(filtered(samples, Pass::high, 24));
    return peak > 0 ? withPeak(centred, 20 * std::log10(peak)) : centred;
}

Samples renderNote(const Json& book, const std::string& piece, Note note, Random& random) {
    return Renderer(book, random).layer(entry(book, "pieces", piece), note);
}

Samples renderRoom(const Json& book, const std::string& name, const Samples& dry, Random& random) {
    Room room;
    Fields fields(entry(book, "rooms", name));
    fields("length", room.length)("level", room.level)("delay", room.delay)("echoes", room.echoes);
    fields("highpass", room.highpass)("lowpass", room.lowpass).done();
    return reverberation(dry, room, random);
}

}  // namespace kestan2::bake::sound
