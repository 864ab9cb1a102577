// The square control: one board square's picture, its click, and the record it stands for.
#pragma once

#include <cstdint>

#include "BoardPicture.h"
#include "game/SquareRecord.h"

// A notify picture static with the id 66600 + index, drawn by the board where the geometry table
// puts square index. The dialog creates one per square and gives it its picture; the game data
// stays in the square's record.
class CFieldItem : public BoardPicture {
    Q_OBJECT

public:
    CFieldItem(BoardWidget* board, const SquareRecord& record, std::uint8_t index);
    ~CFieldItem() override;

    const SquareRecord& Record() const;
    std::uint32_t Id() const;
    std::uint8_t Index() const;
    static std::uint8_t IndexFromId(std::uint32_t id);

    // The click on the square: an ownable square asks for its information box, the ten others
    // (corners, taxes, luck and lottery) do nothing.
    void OnSquareClicked();

    // The word on its picture.
    QString Word() const;

    // Names the square for assistive technology from its picture, its record and the chips on
    // it. The square names itself when it is made; this names it again once any of them changed.
    void RefreshAccessibleName();

signals:
    void infoRequested(std::uint8_t index);

private:
    const SquareRecord& m_record;
    std::uint32_t m_id;
};
