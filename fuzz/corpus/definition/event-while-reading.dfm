object Form1: TFuzzForm
  object Box: TCheckBox
    OnClick = Button1Click
    Checked = True
  end
  object Button1: TButton
  end
end
