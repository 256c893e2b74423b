#include "toolkit/OptionGroup.h"

#include <QRadioButton>

namespace toolkit {

OptionGroup::OptionGroup(QObject *parent)
    : QObject(parent)
{
    connect(&m_group, &QButtonGroup::idClicked, this, &OptionGroup::clicked);
}

void OptionGroup::addButton(QRadioButton *button, int index)
{
    m_group.addButton(button, index);
}

QRadioButton *OptionGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(m_group.button(index));
}

void OptionGroup::switchOff(int index)
{
    QRadioButton *b = button(index);
    if (!b || !b->isChecked())
        return;
    // An exclusive group keeps one button on; let go for this moment.
    m_group.setExclusive(false);
    b->setChecked(false);
    m_group.setExclusive(true);
}

} // namespace toolkit
