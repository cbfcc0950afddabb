object Test: TTestForm
  Caption = 'read from a resource'
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  OnCreate = Button1Click
  object Button1: TButton
    Left = 16
    Top = 16
    Width = 81
    Height = 33
    Caption = 'first'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 16
    Top = 64
    Width = 81
    Height = 33
    Caption = 'second'
    TabOrder = 1
    OnClick = Button1Click
  end
end
