#pragma once
// Indexed group of option buttons: clicked(index) when the user chooses a
// button; switching a button off from code raises nothing.

#include <QButtonGroup>
#include <QObject>

class QRadioButton;

namespace toolkit {

class OptionGroup : public QObject
{
    Q_OBJECT
public:
    explicit OptionGroup(QObject *parent = nullptr);

    void addButton(QRadioButton *button, int index);
    QRadioButton *button(int index) const;
    void switchOff(int index);

signals:
    void clicked(int index);

private:
    QButtonGroup m_group;
};

} // namespace toolkit
