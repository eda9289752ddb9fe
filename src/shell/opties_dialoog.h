#pragma once
// Form2, "Options".
#include <QDialog>
#include <vector>

#include "link/poortinstellingen.h"
#include "transport/seriele_poorten.h"

#include "shell/opties_doel.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace ruitbord {

class MotorenTab;

class OptiesDialoog : public QDialog {
  Q_OBJECT
 public:
  explicit OptiesDialoog(OptiesDoel& doel, QWidget* parent = nullptr);
  // Runs the dialog modally: the opening steps, then OK applies, Cancel and
  // the close box apply nothing.
  void openen();
  // The difficulty button that is selected: the current level when the
  // dialog opens; "OK" applies it.
  Niveau moeilijkheid() const;
  // The way of playing that is selected on the "Multi player game" tab.
  Speelweg speelweg() const;
  // The "Engines" tab.
  MotorenTab* motorentab() const { return motoren_; }

 private:
  void bouw_multi(QWidget* tab);
  void bouw_single(QWidget* tab);
  void bouw_display(QWidget* tab);
  void bouw_modem(QWidget* tab);
  void voorbereiden();  // the opening steps
  void ok();            // the "OK" steps
  QRadioButton* knop_van(Speelweg weg) const;

  OptiesDoel& doel_;
  QTabWidget* tabs_;
  QRadioButton* via_kabel_;
  QRadioButton* via_modem_;
  QRadioButton* via_email_;
  QRadioButton* een_computer_;
  QRadioButton* easy_;
  QRadioButton* medium_;
  QRadioButton* hard_;
  QLineEdit* resolutie_;
  QCheckBox* toon_toolbar_;
  QCheckBox* toon_statusbar_;
  QCheckBox* toon_doelen_;
  QComboBox* uitlijning_toolbar_;
  QComboBox* uitlijning_statusbar_;
  QComboBox* baudrate_;
  QComboBox* poort_;
  QComboBox* databits_;
  QComboBox* stopbits_;
  QComboBox* echo_;
  QComboBox* flow_;
  std::vector<Poortkeuze> poorten_;  // the Commport list's ports
  MotorenTab* motoren_;
};

}  // namespace ruitbord
