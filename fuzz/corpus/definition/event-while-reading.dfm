object Form1: TTestForm
  object Box: TCheckBox
    OnClick = Button1Click
    Checked = True
  end
  object Button1: TButton
  end
end
