object Form1: TTestForm
  Caption = 'it''s'#13'here'
  Font.Name = 'MS Sans Serif'
  object Button1: TButton
    Left = -4
    Caption = 'clean'
    OnClick = Button1Click
    Visible = False
    TabOrder = 0
  end
  object Edit1: TEdit
    TabOrder = 1
  end
end
